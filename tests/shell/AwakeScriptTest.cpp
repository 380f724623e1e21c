/*
 * Checks the hub object of the game scene: that it can be reached as soon as a scene is loaded,
 * that its start brings the scene in line with the save flags, and that its methods swap a vending
 * machine material and record clues. Scenes are JSON text from hubScene, whose argument decides
 * which references the hub gets. Flags have to be set before the first frame, because that is when
 * the hub starts and reads them. The hub is found through the static AwakeScript::instance, which
 * lasts only as long as its scene.
 */
#include <string>

#include "ShellFixture.h"
#include "shell/AwakeScript.h"

namespace ff::test {
namespace {

// A vending machine of 21 material slots (the button is the last), the coin-in material on a prop,
// the push-button arrow and two padlocks hidden as a fresh scene has them.
std::string hubScene(const std::string& hubFields) {
  std::string materials;
  // Slots 0 to 20, with a comma before each entry but the first, as JSON allows none at the end.
  for (int i = 0; i < 21; ++i) materials += std::string(i ? ", " : "") + R"({"color": [0.5, 0.5, 0.5, 1]})";
  // hubFields is pasted straight after the hub's type, so it must be empty or begin with a comma.
  return R"({"objects": [
    {"name": "VendingMachine", "components": [{"type": "MeshRenderer", "materials": [)" +
         materials + R"(]}]},
    {"name": "LitButton", "components": [{"type": "MeshRenderer", "color": [1, 0, 0, 1]}]},
    {"name": "PHintArrow", "active": false},
    {"name": "BlackLock", "layer": 2, "children": [{"name": "BlackShackle", "layer": 2}]},
    {"name": "WhiteLock", "layer": 2, "children": [{"name": "WhiteShackle", "layer": 2}]},
    {"name": "UI", "components": [{"type": "Canvas"}],
     "children": [{"name": "Back", "components": [{"type": "RectTransform"}, {"type": "Button"}]}]},
    {"name": "Hub", "components": [{"type": "AwakeScript")" +
         hubFields + R"(}]}
  ]})";
}
// Begins with the comma that hubScene needs. VendingMachine#20 refers to the material in slot 20
// of that object, the last of the 21.
const std::string kWiredHub = R"(, "backButton": "UI/Back", "pHintArrow": "PHintArrow",
    "vendingMachine": "VendingMachine", "vMBMaterial": "VendingMachine#20", "newVMBMaterial": "LitButton",
    "blackLock": "BlackLock", "whiteLock": "WhiteLock")";

class AwakeScriptTest : public ::testing::Test {
 protected:
  // The behaviour types must be registered before a test loads a scene that names them. The world
  // member is already built when this body runs, but it holds no scene from the test yet.
  AwakeScriptTest() { registerShellTestBehaviours(); }
  // Returns the pointer, so tests can check which material object fills the slot and not just its
  // colour.
  Material* buttonMaterial() { return w->find("VendingMachine")->getComponent<MeshRenderer>()->material(20); }
  Material* litMaterial() { return w->find("LitButton")->getComponent<MeshRenderer>()->material(0); }
  TestWorld w;
};

TEST_F(AwakeScriptTest, TheHubIsReachableBeforeAnythingStarts) {
  // No frame is run after the load: the instance and its event system must be there while
  // started() is still false.
  w.loadText(hubScene(kWiredHub));
  ASSERT_NE(AwakeScript::instance, nullptr);
  EXPECT_EQ(&AwakeScript::instance->gameObject(), w->find("Hub"));
  EXPECT_EQ(AwakeScript::instance->eventsystem, &w->eventSystem());
  EXPECT_FALSE(AwakeScript::instance->started());
}

TEST_F(AwakeScriptTest, SceneStartRestoresWhatTheFlagsSay) {
  struct Row {
    // The first six values are flags to set, the last two are what the scene must show. The arrow
    // shows with C_SetKeyCard set and C_Push clear; the coin material with C_PutCoin set and
    // C_Water clear. Each lock follows its own flag.
    bool setKeyCard, push, putCoin, water, blackLock, whiteLock;
    bool arrowShown, coinMaterial;
  };
  for (const Row& row : {Row{false, false, false, false, false, false, false, false},
                         Row{true, false, true, false, true, false, true, true},
                         Row{true, true, true, true, false, true, false, false},
                         Row{false, false, false, true, true, true, false, false}}) {
    TestWorld run;
    SaveData& save = run.save();
    save.C_SetKeyCard = row.setKeyCard;
    save.C_Push = row.push;
    save.C_PutCoin = row.putCoin;
    save.C_Water = row.water;
    save.C_BlackLock = row.blackLock;
    save.C_WhiteLock = row.whiteLock;
    run.loadText(hubScene(kWiredHub));
    // Taken before the first frame, since the hub's start may already put another material in the
    // slot.
    Material* sceneButton = run->find("VendingMachine")->getComponent<MeshRenderer>()->material(20);
    run.frames(1);
    const std::string label = "row with C_SetKeyCard " + std::to_string(row.setKeyCard) + " C_PutCoin " +
                              std::to_string(row.putCoin) + " C_BlackLock " + std::to_string(row.blackLock);
    // The back button is off after the start whatever the flags say.
    EXPECT_FALSE(run->find("Back")->getComponent<Button>()->interactable) << label;
    EXPECT_EQ(run->find("PHintArrow")->activeSelf(), row.arrowShown) << label;
    EXPECT_EQ(
        run->find("VendingMachine")->getComponent<MeshRenderer>()->material(20),
        row.coinMaterial ? run->find("LitButton")->getComponent<MeshRenderer>()->material(0) : sceneButton)
        << label;
    // A cleared lock is turned 90 degrees about y and moved from layer 2 to 0. The shackle is a
    // child object with a layer of its own, so it has to be changed as well.
    for (const auto& [lock, shackle, cleared] : {std::tuple{"BlackLock", "BlackShackle", row.blackLock},
                                                 std::tuple{"WhiteLock", "WhiteShackle", row.whiteLock}}) {
      const GameObject& padlock = *run->find(lock);
      EXPECT_EQ(padlock.layer(), cleared ? 0 : 2) << lock << " " << label;
      EXPECT_EQ(run->find(shackle)->layer(), cleared ? 0 : 2) << shackle << " " << label;
      EXPECT_NEAR(padlock.localEulerAngles().y, cleared ? 90.0f : 0.0f, 0.01f) << lock << " " << label;
    }
  }
}

TEST_F(AwakeScriptTest, TheVendingButtonSwapsToTheCoinMaterialAndBack) {
  w.loadText(hubScene(kWiredHub));
  w.frames(1);
  // No flag calls for the coin material here, so after the start the slot still holds the scene's
  // own one.
  Material* sceneButton = buttonMaterial();
  AwakeScript& hub = *AwakeScript::instance;
  hub.VendingMachine();
  EXPECT_EQ(buttonMaterial(), litMaterial()) << "the scene's own material, shared, not a copy";
  EXPECT_EQ(hub.vMMaterials.size(), 21u);
  hub.VendingMachine1();
  EXPECT_EQ(buttonMaterial(), sceneButton);
  // Swapping there and back replaces one slot; the list must neither grow nor shrink.
  EXPECT_EQ(w->find("VendingMachine")->getComponent<MeshRenderer>()->materials.size(), 21u);
}

TEST_F(AwakeScriptTest, AMachineWithoutTheButtonSlotIsReportedAndLeftAlone) {
  setProblemsPrinted(false);
  // Empties the list before the load, so the single problem counted below comes from this scene.
  clearRecentProblems();
  w.loadText(R"({"objects": [
    {"name": "VendingMachine", "components": [{"type": "MeshRenderer", "color": [1, 1, 1, 1]}]},
    {"name": "LitButton", "components": [{"type": "MeshRenderer", "color": [1, 0, 0, 1]}]},
    {"name": "Hub", "components": [{"type": "AwakeScript", "vendingMachine": "VendingMachine", "newVMBMaterial": "LitButton"}]}
  ]})");
  w.frames(1);
  // The machine has one material, so there is no slot 20 to swap. The call must report that once
  // and leave the list at its one entry.
  AwakeScript::instance->VendingMachine();
  setProblemsPrinted(true);
  EXPECT_EQ(w->find("VendingMachine")->getComponent<MeshRenderer>()->materials.size(), 1u);
  EXPECT_EQ(recentProblems().size(), 1u);
}

TEST_F(AwakeScriptTest, AHubWithEveryReferenceEmptyStartsWithAllFlagsSet) {
  SaveData& save = w.save();
  // C_Push and C_Water are not set, as they would cancel the arrow and the coin material. That way
  // the start has work to do for every empty reference.
  save.C_SetKeyCard = save.C_PutCoin = save.C_BlackLock = save.C_WhiteLock = true;
  w.loadText(hubScene(""));
  w.frames(2);
  AwakeScript::instance->VendingMachine();
  AwakeScript::instance->VendingMachine1();
  // The padlock is in the scene, but the hub has no reference to it, so it keeps its layer despite
  // the flag.
  EXPECT_EQ(w->find("BlackLock")->layer(), 2);
}

TEST_F(AwakeScriptTest, TheTwoCluesOfTheNumberLockSetTheirFlagsAndSave) {
  w.loadText(hubScene(kWiredHub));
  w.frames(1);
  // Called by name through the registry; a false result would mean the method could not be called.
  ASSERT_TRUE(registry().call(*AwakeScript::instance, "N2Hint"));
  EXPECT_TRUE(w.save().C_N2Hint);
  EXPECT_FALSE(w.save().C_N2HintBook);
  // Looks in the file text and not only in the live record, which shows that the clue was saved at
  // once. The text has no space after the colon.
  EXPECT_NE(w.files.files().at("/data/SaveData").find("\"C_N2Hint\":true"), std::string::npos);
  ASSERT_TRUE(registry().call(*AwakeScript::instance, "N2HintBook"));
  EXPECT_TRUE(w.save().C_N2HintBook);
  EXPECT_NE(w.files.files().at("/data/SaveData").find("\"C_N2HintBook\":true"), std::string::npos);
}

TEST_F(AwakeScriptTest, EachLoadOfTheGameSceneHasAFreshHub) {
  w.files.put("/scenes/MainScene.json", hubScene(kWiredHub));
  w.files.put("/scenes/TitleScene.json", R"({"objects": []})");
  // A value here would be a load problem, so an empty result means success.
  ASSERT_FALSE(w->loadSceneNow("MainScene").has_value());
  AwakeScript* first = AwakeScript::instance;
  // These fields live in the hub object and not in the save record, so they have to be gone with
  // it. The pointer must not be used once the title scene has replaced this one.
  first->lockerLOpen = first->microwaveDoorOpen = first->Clear = true;
  w->loadScene("TitleScene");
  // loadScene only asks for the change; the frame carries it out.
  w.frames(1);
  EXPECT_EQ(AwakeScript::instance, nullptr) << "the hub went with its scene";
  w->loadScene("MainScene");
  w.frames(1);
  ASSERT_NE(AwakeScript::instance, nullptr);
  EXPECT_EQ(&AwakeScript::instance->gameObject(), w->find("Hub"));
  EXPECT_FALSE(AwakeScript::instance->lockerLOpen || AwakeScript::instance->microwaveDoorOpen ||
               AwakeScript::instance->Clear);
}

}  // namespace
}  // namespace ff::test
