// Rows 22 to 31 on the real game scene: the room of floor 3 (sharpener, microwave, balloon, vending
// machine, vase, tool box, letter lock and marimba). Earlier rows' flags are set before the scene loads
// (the room restore then leaves the scene as a player would have), and everything else goes through taps
// and presses. The clues are read from the scene as a player would see them (the word under the sticker,
// the melody's caption in the car), so a clue that does not match its answer fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Mesh.h"
#include "platform/TextMesh.h"
#include "platform/Ui.h"
#include "puzzles/CharacterInputDial.h"
#include "shell/AwakeScript.h"
#include "shell/SoundKeys.h"

namespace ff::test {
namespace {

// Rows 1 to 21 done as the laptop row leaves them, with the pencil (taken after row 9) still carried.
const std::initializer_list<const char*> kAfterRow21 = {
    "C_KeyCard",     "C_SetKeyCard",  "C_Color2",      "C_Towel",         "C_Alcohol",  "C_Paint",
    "C_Push25",      "C_Trowel",      "C_Soil",        "C_BlueKey",       "C_BLock",    "C_Push",
    "C_Push4",       "C_Rotation",    "C_Choushin",    "C_SetChoushin",   "C_Order2",   "C_Battery1",
    "C_Battery2",    "C_SetBattery1", "C_SetBattery2", "C_BlackLightOn",  "C_Scissors", "C_Calendar",
    "C_SetCalendar", "C_NumberF",     "C_FlashDrive",  "C_SetFlashDrive", "C_Pencil",   "item_Pencil"};

class Rows22Test : public ContentFixture {
 protected:
  // The earlier rows' flags and these, then the game scene at floor 3 as a continuing player finds it:
  // in the car at "centerN", facing the doorway.
  void start(const std::vector<const char*>& more = {}) {
    raise(kAfterRow21);
    raise(more);
    w.save().floorNumber = 3;
    loadMainScene();
  }
  // From "centerN" in the car through the doorway to "roomN": the vending machine and the cabinet.
  void walkIntoRoom() { open("3F"); }
  std::string text(const std::string& name) {
    const auto* label = named(name).getComponent<TextMesh>();
    if (label == nullptr) throw std::runtime_error(name + " has no label");
    return label->text();
  }
  const Color& vendingButton() {
    return AwakeScript::instance->vendingMachine->materials.at(AwakeScript::kVendingButtonSlot)->color;
  }
  const Color& colourOf(const std::string& name) {
    return named(name).getComponent<MeshRenderer>()->material()->color;
  }
};

std::string withoutSpaces(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

// Taps on a letter dial that bring it from its label's letter to the wanted one.
int stepsTo(std::string from, const std::string& to) {
  for (int steps = 0; steps < 8; ++steps, from = std::string(CharacterInputDial::nextLetter(from)))
    if (from == to) return steps;
  throw std::runtime_error("the dial has no letter " + to);
}

// The intended path, row by row, from the car at floor 3 to the floor-5 button: every tool where the
// room's notes point, the word from under the sticker on the letter lock, and the car's melody, read
// from its caption, on the marimba.
TEST_F(Rows22Test, TheRoomPlaysFromTheLaptopToTheFloor5Button) {
  start();
  turn("RightButton");
  open("ElevatorButtonsPlate");
  w.tap("MelodyButtonFace");
  const std::string melody = withoutSpaces(text("MelodyCaption"));
  w.seconds(4.5);
  ASSERT_TRUE(w.save().C_OrderHint);
  back();
  turn("LeftButton");
  walkIntoRoom();

  // Row 22: the sharpener, one look deeper than the desk ("roomW").
  turn("LeftButton");
  open("F3DeskSpot");
  ASSERT_TRUE(showing("CameraF3Desk"));
  open("PencilSharpener");
  ASSERT_TRUE(showing("CameraF3Sharpener"));
  select(1);
  w.tap("PencilSharpener");
  EXPECT_TRUE(w.save().C_Pencil1);
  EXPECT_TRUE(w.save().item_Pencil1);
  EXPECT_FALSE(w.save().item_Pencil);
  EXPECT_TRUE(showing("ItemZoomCamera")) << "the sharp pencil is shown at once";
  w.press("ItemCloseButton");
  back();
  back();

  // Row 23: the black key is behind the microwave's door ("roomE").
  turn("RightButton");
  turn("RightButton");
  open("F3CounterSpot");
  ASSERT_TRUE(showing("CameraF3Microwave"));
  w.tap("BlackKey");  // lands on the closed door
  EXPECT_FALSE(w.save().C_BlackKey);
  w.tap("MicrowaveDoor");
  w.seconds(1.5);
  w.tap("BlackKey");
  EXPECT_TRUE(w.save().C_BlackKey);
  EXPECT_EQ(layer("BlackKey"), 2);
  back();

  // Rows 24 and 25: the sharp pencil bursts the balloon; its coin goes into the vending machine.
  open("F3BalloonSpot");
  select(1);
  w.tap("Balloon");
  EXPECT_TRUE(w.save().C_Balloon);
  EXPECT_EQ(played(sound::balloon_bursting1), 1u);
  EXPECT_EQ(layer("Coin0"), 0);
  w.tap("Coin0");
  EXPECT_TRUE(w.save().item_Coin0);
  back();
  turn("LeftButton");
  open("F3VendingSpot");
  ASSERT_TRUE(showing("CameraF3Vending"));
  open("F3VMPanelSpot");
  ASSERT_TRUE(showing("CameraF3VMPanel"));
  const Color unlit = vendingButton();
  select(1);
  w.tap("Slot");
  EXPECT_TRUE(w.save().C_PutCoin);
  EXPECT_EQ(vendingButton(), colourOf("VMButtonLit")) << "the button lights with the coin in";
  w.seconds(3);

  // Row 26: the lit button drops the can of water.
  w.tap("VMButton");
  EXPECT_TRUE(w.save().C_Water);
  EXPECT_EQ(vendingButton(), unlit);
  w.seconds(3);
  EXPECT_TRUE(showing("ItemZoomCamera")) << "the can is shown once it has dropped";
  w.press("ItemCloseButton");
  back();
  back();

  // Rows 27 and 28: water floats the sponge and the white key to the vase's rim; the two keys open the
  // tool box's padlocks, and its lid then lifts off the mallet.
  turn("LeftButton");
  open("F3DeskSpot");
  open("F3VaseSpot");
  ASSERT_TRUE(showing("CameraF3Vase"));
  w.tap("Vase");
  EXPECT_FALSE(w.save().C_Watering) << "nothing selected";
  select(1);
  w.tap("Vase");
  EXPECT_TRUE(w.save().C_Watering);
  w.seconds(4.5);
  w.tap("WhiteKey");
  EXPECT_TRUE(w.save().item_WhiteKey);
  back();
  back();
  open("F3ToolBoxSpot");
  ASSERT_TRUE(showing("CameraF3ToolBox"));
  w.tap("Mallet");  // under the closed lid
  EXPECT_FALSE(w.save().C_Mallet);
  select(0);
  w.tap("ToolBoxLid");
  EXPECT_TRUE(w.save().C_BlackLock);
  EXPECT_EQ(layer("BlackLockKey"), 0);
  w.seconds(1.5);
  select(1);
  w.tap("ToolBoxLid");
  EXPECT_TRUE(w.save().C_WhiteLock);
  w.seconds(1.5);
  EXPECT_FLOAT_EQ(named("WhiteLockKey").localEulerAngles().y, 90.0f) << "the key turned in its lock";
  w.tap("ToolBoxLid");
  EXPECT_EQ(played(sound::OpenBox), 1u);
  EXPECT_TRUE(showing("ToolBoxLidOpen"));
  w.tap("Mallet");
  EXPECT_TRUE(w.save().item_Mallet);
  back();

  // Rows 29 and 30: the sticker on the vending machine hides the letter lock's word.
  turn("RightButton");
  open("F3VendingSpot");
  open("F3VMPanelSpot");
  w.tap("CIHint");
  EXPECT_TRUE(w.save().C_CIHint);
  EXPECT_EQ(layer("CIHint"), 2);
  const std::string word = withoutSpaces(text("CIWordText"));
  back();
  back();
  open("F3CabinetSpot");
  open("F3ShelfSpot");
  ASSERT_TRUE(showing("CameraF3Letters"));
  ASSERT_EQ(word.size(), 4u);
  for (std::size_t i = 0; i < word.size(); ++i) {
    const std::string dial = "LetterDial" + std::to_string(i + 1);
    const int steps = stepsTo(text(dial + "Text"), word.substr(i, 1));
    for (int s = 0; s < steps; ++s) w.tap(dial);
  }
  EXPECT_TRUE(w.save().C_CI);
  w.seconds(1.5);
  EXPECT_EQ(layer("LetterLock"), 2);
  EXPECT_EQ(layer("Marimba"), 0);

  // Row 31: the melody on the marimba, struck with the mallet.
  select(0);
  for (char note : melody) w.tap(std::string("MarimbaKey") + note);
  EXPECT_TRUE(w.save().C_Order);
  EXPECT_FALSE(w.save().item_Mallet);
  w.seconds(3);
  EXPECT_TRUE(showing("CameraF3Cabinet")) << "the marimba's close-up steps back to the cabinet";
  EXPECT_TRUE(showing("FloorButton5"));
  EXPECT_EQ(layer("OrderCard"), 0);
  back();
  EXPECT_TRUE(showing("Main Camera"));
}

// Each step waits for its tool or its clue: a blunt pencil bounces off the balloon, the machine's button
// gives nothing without a coin, the letter lock stays shut on the right word until the sticker is
// peeled, and the marimba ignores the melody until the player has heard it in the car.
TEST_F(Rows22Test, EachStepWaitsForItsToolOrClue) {
  start();  // the pencil is still blunt
  walkIntoRoom();
  turn("RightButton");
  open("F3BalloonSpot");
  select(1);
  w.tap("Balloon");
  EXPECT_FALSE(w.save().C_Balloon);
  EXPECT_EQ(layer("Coin0"), 2);
  back();

  turn("LeftButton");
  open("F3VendingSpot");
  open("F3VMPanelSpot");
  w.tap("VMButton");
  EXPECT_FALSE(w.save().C_Water);
  back();
  back();

  open("F3CabinetSpot");
  open("F3ShelfSpot");
  for (const char* behindTheLock : {"Marimba", "OrderCard"}) {
    std::vector<const GameObject*> all{&named(behindTheLock)};
    for (std::size_t i = 0; i < all.size(); ++i)
      for (const GameObject* child : all[i]->children()) all.push_back(child);
    for (const GameObject* o : all) EXPECT_EQ(o->layer(), 2) << o->name() << " shows before the lock opens";
  }
  const std::string word = withoutSpaces(text("CIWordText"));
  for (std::size_t i = 0; i < word.size(); ++i) {
    const std::string dial = "LetterDial" + std::to_string(i + 1);
    const int steps = stepsTo(text(dial + "Text"), word.substr(i, 1));
    for (int s = 0; s < steps; ++s) w.tap(dial);
  }
  EXPECT_FALSE(w.save().C_CI) << "the word is right, but the sticker still covers it";
}

TEST_F(Rows22Test, TheMarimbaWaitsForTheMelodyFromTheCar) {
  start({"C_Pencil1", "C_BlackKey", "C_Balloon", "C_Coin0", "C_PutCoin", "C_Water", "C_Watering",
         "C_WhiteKey", "C_BlackLock", "C_WhiteLock", "C_Mallet", "item_Mallet", "C_CIHint", "C_CI"});
  walkIntoRoom();
  open("F3CabinetSpot");
  open("F3ShelfSpot");
  EXPECT_EQ(layer("Marimba"), 0);
  select(0);
  for (const char* key : {"C", "D", "E", "G", "F", "E", "D", "C"}) w.tap(std::string("MarimbaKey") + key);
  EXPECT_EQ(played(sound::MarimbaC4), 2u) << "the keys sound";
  EXPECT_FALSE(w.save().C_Order);
  EXPECT_FALSE(showing("FloorButton5"));
}

// A game continued half-way through a row finds every remaining step within reach: the restore moves
// things where the player left them, and each close-up still opens though its zoom spot's object moved.
struct Resume {
  const char* what;  // the case's name: where the player left off
  std::vector<const char*> flags;
  std::vector<const char*> turns;  // from "roomN"
  std::vector<const char*> opens;
  int slot;  // -1: nothing selected
  const char* tapped;
  const char* becomes;  // the flag the tap sets
};

class Rows22Resume : public Rows22Test, public ::testing::WithParamInterface<Resume> {};

TEST_P(Rows22Resume, TheNextStepIsWithinReach) {
  const Resume& r = GetParam();
  start(r.flags);
  walkIntoRoom();
  for (const char* t : r.turns) turn(t);
  for (const char* o : r.opens) open(o);
  if (r.slot >= 0) select(r.slot);
  w.tap(r.tapped);
  w.seconds(1.0);
  EXPECT_TRUE(*flag(r.becomes)) << r.what;
}

INSTANTIATE_TEST_SUITE_P(
    Floor3, Rows22Resume,
    ::testing::Values(Resume{"BalloonBurstCoinNotTaken",
                             {"C_Pencil1", "C_BlackKey", "C_Balloon"},
                             {"RightButton"},
                             {"F3BalloonSpot"},
                             -1,
                             "Coin0",
                             "C_Coin0"},
                      Resume{"CoinInCanNotTaken",
                             {"C_Pencil1", "C_BlackKey", "C_Balloon", "C_Coin0", "C_PutCoin"},
                             {},
                             {"F3VendingSpot", "F3VMPanelSpot"},
                             -1,
                             "VMButton",
                             "C_Water"},
                      Resume{"VaseWateredKeyNotTaken",
                             {"C_Pencil1", "C_BlackKey", "C_Balloon", "C_Coin0", "C_PutCoin", "C_Water",
                              "C_Watering"},
                             {"LeftButton"},
                             {"F3DeskSpot", "F3VaseSpot"},
                             -1,
                             "WhiteKey",
                             "C_WhiteKey"},
                      Resume{"BlackPadlockOpenWhiteKeyCarried",
                             {"C_Pencil1", "C_BlackKey", "C_Balloon", "C_Coin0", "C_PutCoin", "C_Water",
                              "C_Watering", "C_WhiteKey", "item_WhiteKey", "C_BlackLock"},
                             {"LeftButton"},
                             {"F3ToolBoxSpot"},
                             1,
                             "ToolBoxLid",
                             "C_WhiteLock"}),
    [](const ::testing::TestParamInfo<Resume>& param) { return std::string(param.param.what); });

// What the restore shows after a restart: the padlocks' keys turned in their locks, the lit button while
// the coin is in, the marimba in the lock's place, and the card the marimba uncovered.
TEST_F(Rows22Test, AContinuedGameShowsTheRowsAsLeft) {
  start({"C_Pencil1", "C_BlackKey", "C_Balloon", "C_Coin0", "C_PutCoin", "C_Water", "C_Watering",
         "C_WhiteKey", "C_BlackLock", "C_WhiteLock", "C_Mallet", "C_CIHint", "C_CI", "C_OrderHint",
         "C_Order"});
  for (const char* gone : {"BlackKey", "Balloon", "Coin0", "WhiteKey", "Mallet", "CIHint", "LetterLock"})
    EXPECT_EQ(layer(gone), 2) << gone;
  for (const char* shown : {"Marimba", "OrderCard", "BlackLockKey", "WhiteLockKey"})
    EXPECT_EQ(layer(shown), 0) << shown;
  EXPECT_FLOAT_EQ(named("BlackLockKey").localEulerAngles().y, 90.0f);
  EXPECT_FALSE(named("Vase").getComponent<BoxCollider>()->enabled());
  EXPECT_FLOAT_EQ(named("Sponge").localPosition().y, -0.6f);
  EXPECT_NE(vendingButton(), colourOf("VMButtonLit")) << "the can was taken";
  EXPECT_TRUE(showing("FloorButton5"));
}

TEST_F(Rows22Test, TheCoinInTheMachineLightsItsButtonAfterARestart) {
  start({"C_Pencil1", "C_BlackKey", "C_Balloon", "C_Coin0", "C_PutCoin"});
  EXPECT_EQ(vendingButton(), colourOf("VMButtonLit"));
}

// The microwave that held the black key serves a later row too: the ice from upstairs goes in through the
// opened door, and the worn key it leaves is taken from the same close-up, after a restart as well.
TEST_F(Rows22Test, TheMicrowaveThawsTheIceIntoTheWornKey) {
  start({"C_Pencil1", "C_BlackKey", "C_Balloon", "C_Coin0", "C_PutCoin", "C_Water", "C_Watering",
         "C_WhiteKey", "C_BlackLock", "C_WhiteLock", "C_Mallet", "C_CIHint", "C_CI", "C_OrderHint", "C_Order",
         "C_Ice", "item_Ice"});
  walkIntoRoom();
  turn("RightButton");
  open("F3CounterSpot");
  w.tap("MicrowaveDoor");
  w.seconds(1.5);
  select(0);
  w.tap("Microwave");
  EXPECT_TRUE(w.save().C_Microwave);
  EXPECT_EQ(layer("MicrowaveIce"), 0);
  w.seconds(8);
  EXPECT_EQ(layer("MicrowaveIce"), 2);
  EXPECT_EQ(layer("WornKey"), 0);
  back();

  // Continued before the worn key was taken: the door is shut again and opens on a tap.
  ASSERT_FALSE(w->loadSceneNow("MainScene").has_value());
  w.seconds(0.5);
  EXPECT_EQ(layer("WornKey"), 0);
  walkIntoRoom();
  turn("RightButton");
  open("F3CounterSpot");
  w.tap("WornKey");
  EXPECT_FALSE(w.save().C_WornKey) << "behind the closed door";
  w.tap("MicrowaveDoor");
  w.seconds(1.5);
  w.tap("WornKey");
  EXPECT_TRUE(w.save().C_WornKey);
}

// Every tap target of these rows takes a thumb in the close-up that shows it, and its centre is clear of
// the on-screen controls, which would take the tap instead: on the 9:16 screen the game is laid out for,
// and on a taller phone.
class Rows22ScreenTest : public Rows22Test, public ::testing::WithParamInterface<Vec2> {};

INSTANTIATE_TEST_SUITE_P(Screens, Rows22ScreenTest, ::testing::Values(Vec2{1080, 1920}, Vec2{1080, 2400}));

TEST_P(Rows22ScreenTest, CloseUpTargetsFitAThumbAndStayClearOfTheControls) {
  w->device().setScreenSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
  start({"C_Pencil1", "C_BlackKey", "C_Balloon", "C_Coin0", "C_PutCoin", "C_Water", "C_Watering",
         "C_WhiteKey", "C_BlackLock", "C_WhiteLock", "C_Mallet", "C_CIHint", "C_CI"});
  const std::vector<Rect> controls = shownControls(*w);
  ASSERT_FALSE(controls.empty());
  std::ostringstream problems;
  const auto check = [&](const std::string& cameraName, std::initializer_list<const char*> targets) {
    const Camera* camera = named(cameraName).getComponent<Camera>();
    for (const char* target : targets) {
      test::reportThumbProblems(problems, *camera, cameraName, named(target), target, controls);
    }
  };
  // Each close-up is measured open, as its camera fits itself to the screen.
  const auto look = [&](const char* spot, const std::string& cameraName,
                        std::initializer_list<const char*> targets) {
    open(spot);
    if (!showing(cameraName)) throw std::runtime_error(std::string(spot) + " does not open " + cameraName);
    check(cameraName, targets);
  };
  walkIntoRoom();
  look("F3VendingSpot", "CameraF3Vending", {"F3VMPanelSpot"});
  look("F3VMPanelSpot", "CameraF3VMPanel", {"Slot", "VMButton", "CIHint"});
  back();
  back();
  look("F3CabinetSpot", "CameraF3Cabinet", {"F3ShelfSpot"});
  look("F3ShelfSpot", "CameraF3Letters",
       {"LetterDial1", "LetterDial2", "LetterDial3", "LetterDial4", "MarimbaKeyC", "MarimbaKeyD",
        "MarimbaKeyE", "MarimbaKeyF", "MarimbaKeyG"});
  back();
  back();
  turn("LeftButton");
  look("F3DeskSpot", "CameraF3Desk", {"PencilSharpener", "F3VaseSpot"});
  look("PencilSharpener", "CameraF3Sharpener", {"PencilSharpener"});
  back();
  look("F3VaseSpot", "CameraF3Vase", {"Vase", "WhiteKey"});
  back();
  back();
  look("F3ToolBoxSpot", "CameraF3ToolBox", {"ToolBoxLid", "Mallet"});
  back();
  turn("RightButton");
  turn("RightButton");
  look("F3CounterSpot", "CameraF3Microwave", {"MicrowaveDoor", "Microwave", "BlackKey", "WornKey"});
  back();
  look("F3BalloonSpot", "CameraF3Balloon", {"Balloon", "Coin0"});
  back();
  EXPECT_TRUE(problems.str().empty()) << problems.str();
}

}  // namespace
}  // namespace ff::test
