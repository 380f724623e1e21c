// The game's real scene files: they load, every button and tap binding reaches a registered operation,
// the shared behaviours have every field the scene must set, and every object the behaviours look up
// by its exact name is there.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/InterstitialAdScript.h"
#include "app/game/RegisterBehaviours.h"
#include "platform/Registry.h"
#include "shell/Fade.h"
#include "shell/GameClear.h"
#include "support/TestWorld.h"

namespace ff {
namespace {

using nlohmann::json;

std::string join(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
  return out;
}

class RealScenes : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGameBehaviours(registry());
    w->device().setScreenSize(1080, 1920);
  }
  void load(const std::string& scene) {
    const auto error = w->loadSceneNow(scene);
    ASSERT_FALSE(error.has_value()) << *error;
    w.frames(2);
  }
  // Every binding of every button and tap target whose behaviour is gone or lacks the operation.
  std::vector<std::string> brokenBindings() {
    std::vector<std::string> broken;
    auto check = [&](const GameObject& o, const BindingList& bindings) {
      for (const Binding& b : bindings) {
        const Behaviour* target = b.target();
        const ClassInfo* info = target != nullptr ? registry().classOf(*target) : nullptr;
        if (info == nullptr || info->operation(b.operation()) == nullptr)
          broken.push_back(o.name() + " -> " + b.operation());
      }
    };
    w->forEachObject([&](const GameObject& o) {
      if (const auto* button = o.getComponent<Button>()) check(o, button->onClick);
      if (const auto* tap = o.getComponent<TapTarget>()) {
        check(o, tap->onPointerDown);
        check(o, tap->onPointerUp);
        check(o, tap->onClick);
      }
    });
    return broken;
  }
  std::vector<std::string> missing(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& name : names)
      if (w->find(name) == nullptr) out.push_back(name);
    return out;
  }
  test::TestWorld w{true};
};

// The scene file's own text (the root file; the shared behaviours sit there, not in the floors' parts).
json sceneFile(const std::string& scene) {
  std::ifstream in(std::string(FF_SOURCE_DIR) + "/content/scenes/" + scene + ".json");
  return json::parse(in);
}

void collectComponents(const json& objects, std::map<std::string, std::vector<json>>& out) {
  for (const json& o : objects) {
    for (const json& c : o.value("components", json::array())) out[c.value("type", "")].push_back(c);
    collectComponents(o.value("children", json::array()), out);
  }
}

// Fields a class fills in itself or takes from the hub, or whose build setting is the default.
const std::map<std::string, std::set<std::string>> kFilledByTheGame = {
    {"TitleButton", {"qualityLevel"}},
    {"CameraAsp", {"_isDisable", "_baseAspect", "_baseFieldOfView"}},
    {"ItemListCameraController", {"zoomCameraPosition", "backButton", "leftButton", "rightButton"}},
    {"ItemZoomCamera", {"backButton", "leftButton", "rightButton"}},
    {"RewardedAdScript", {"_adUnitId"}},
    {"RewardedAnswerScript", {"_adUnitId"}},
    {"BannerAdScript", {"bannerUnitId"}},
};

// Each class's registered fields that a component of it in the scene leaves out. The shared behaviours
// are there once; a class such as CameraAsp may be on several objects.
std::vector<std::string> unsetFields(const std::string& scene, const std::vector<std::string>& classes) {
  std::map<std::string, std::vector<json>> components;
  collectComponents(sceneFile(scene)["objects"], components);
  static const std::set<std::string> kMany = {"CameraAsp"};
  std::vector<std::string> unset;
  for (const std::string& cls : classes) {
    const ClassInfo* info = registry().find(cls);
    const std::size_t count = components[cls].size();
    if (info == nullptr || count == 0 || (count > 1 && kMany.count(cls) == 0)) {
      unset.push_back(cls + " (" + std::to_string(count) + " in the scene)");
      continue;
    }
    const auto skip = kFilledByTheGame.find(cls);
    for (const json& component : components[cls])
      for (const FieldInfo& field : info->fields) {
        if (skip != kFilledByTheGame.end() && skip->second.count(field.name) != 0) continue;
        if (!component.contains(field.name)) unset.push_back(cls + "." + field.name);
      }
  }
  return unset;
}

TEST_F(RealScenes, TheTitleHoldsItsButtonsTheSurvivingCanvasAndTheInterstitial) {
  load("TitleScene");
  EXPECT_EQ(join(brokenBindings()), "");
  EXPECT_EQ(join(missing({"NewGameButton", "NewGameYesButton", "NewGameNoButton", "ContinueButton",
                          "QualityButton", "HowToPlayButton", "HowToPlayPageButton", "QuitButton",
                          "QuitYesButton", "QuitNoButton"})),
            "");
  GameObject* surviving = w->find("DontDestroyCanvas");
  ASSERT_NE(surviving, nullptr);
  EXPECT_EQ(surviving->getComponent<Fade>(), Fade::instance);
  EXPECT_NE(surviving->find("QuitCanvas"), nullptr);
  GameObject* interstitial = w->find("Interstitial Ad");
  ASSERT_NE(interstitial, nullptr);
  EXPECT_NE(interstitial->getComponent<InterstitialAdScript>(), nullptr);
  EXPECT_EQ(join(unsetFields("TitleScene", {"TitleButton", "Fade", "InterstitialAdScript"})), "");
}

// On a Japanese system every title label takes the Japanese font and sits on its button's lower edge,
// and the guide opens on its Japanese first page.
TEST_F(RealScenes, TheTitleSpeaksJapaneseOnAJapaneseSystem) {
  w->device().setSystemLanguage(SystemLanguage::Japanese);
  load("TitleScene");
  int labels = 0;
  w->forEachObject([&](const GameObject& o) {
    if (o.getComponent<Button>() == nullptr || o.parent() == nullptr || o.parent()->name() == "QuitPanel")
      return;
    for (GameObject* child : o.children()) {
      const auto* label = child->getComponent<Text>();
      if (label == nullptr) continue;
      ++labels;
      EXPECT_EQ(label->font, "IPAGothic") << child->name();
      const auto* rect = child->getComponent<RectTransform>();
      ASSERT_NE(rect, nullptr);
      EXPECT_EQ(rect->offsetMin(), Vec2(0.0f, 0.0f)) << child->name();
      // Still inside its button.
      const Rect inner = rect->screenRect();
      const Rect outer = o.getComponent<RectTransform>()->screenRect();
      EXPECT_TRUE(outer.contains({inner.x, inner.y}) &&
                  outer.contains({inner.x + inner.width, inner.y + inner.height}))
          << child->name();
    }
  });
  EXPECT_EQ(labels, 8);
  w.press("HowToPlayButton");
  EXPECT_EQ(w->find("HtP")->getComponent<Image>()->picture, "htp1ja");
}

TEST_F(RealScenes, EveryBindingOfTheGameReachesAnOperation) {
  load("MainScene");
  EXPECT_EQ(join(brokenBindings()), "");
}

TEST_F(RealScenes, TheSharedBehavioursHaveEveryFieldTheSceneMustSet) {
  EXPECT_EQ(join(unsetFields("MainScene",
                             {"AwakeScript", "CameraAsp", "CameraController", "Elevator",
                              "ItemListCameraController", "ItemZoomCamera", "HomeVolumeButton", "GameClear",
                              "HintButton", "AnswerButton", "RewardedAdScript", "RewardedAnswerScript"})),
            "");
}

TEST_F(RealScenes, TheControlsCarryTheNamesTheGameReactsTo) {
  load("MainScene");
  EXPECT_EQ(join(missing({"MenuButton",       "MenuCloseButton",   "HintButton",       "AnswerButton",
                          "VolumeButton",     "HomeButton",        "HintNextButton",   "HintCloseButton",
                          "AnswerNextButton", "AnswerCloseButton", "HintYesButton",    "HintNoButton",
                          "AnswerYesButton",  "AnswerNoButton",    "HintFailedButton", "AnswerFailedButton",
                          "ItemCloseButton",  "ClearButton",       "LeftButton",       "RightButton",
                          "BackButton",       "ItemListBtn (0)",   "ItemListBtn (1)",  "ItemListBtn (2)",
                          "ItemListBtn (3)",  "ItemListBtn (4)"})),
            "");
  // The room view and the close-ups react to any selected control whose name holds these.
  std::vector<std::string> impostors;
  w->forEachObject([&](const GameObject& o) {
    if (o.getComponent<Button>() == nullptr) return;
    for (const char* reserved : {"LeftButton", "RightButton", "BackButton"})
      if (o.name().find(reserved) != std::string::npos && o.name() != reserved) impostors.push_back(o.name());
  });
  EXPECT_EQ(join(impostors), "");
}

// The names of the room view's and the close-ups' tap tables, and the objects their rows look up
// from the tapped one.
TEST_F(RealScenes, EveryNameTheTapTablesLookUpIsInTheBuilding) {
  load("MainScene");
  EXPECT_EQ(
      join(missing(
          {// the room view
           "1F", "2F", "3F", "4F", "5F", "BackWindow", "SetLadder4F",
           // first-level close-ups
           "PlusDriver", "BlueKey", "Mallet", "Choushin", "Cutter", "KeyCard", "WornKey", "Ice", "Binoculars",
           "Gear4", "Gear5", "Coin0", "Battery2", "BlackKey", "Gear1", "SoapBottle", "Paint0", "O2Clock",
           "CardReader", "Balloon", "Soil", "RLock", "Calendar", "Zoom", "Blockade", "Bolt1", "CBox",
           "BookshelfLid", "Microwave", "MicrowaveDoor", "ToolBoxLid", "DoorL", "DoorR", "BlockadeNumber",
           "Lid1", "Lid5", "Slider", "Tenkaizu", "P4Hint", "BlockS1", "Camera5FD", "LadderPoint",
           // deeper close-ups
           "5Lid", "6Lid", "BLock", "Bar", "Battery1", "BlockS2", "Bolt2", "Bolt3", "Bolt5", "CIHint",
           "ChainLock", "FlashDrive", "Gear2", "Gear3", "KeyIZ", "Laptop", "Lid2", "Lid3", "Pencil",
           "PencilSharpener", "RedKey", "Scissors", "SetCalendar", "SetGears", "Slot", "Towel", "Trowel",
           "VMButton", "Vase", "WhiteKey", "BatteryCase", "BlockS3", "SwitchOff"})),
      "");
  auto sibling = [&](const char* of, const char* name) {
    GameObject* o = w->find(of);
    return o != nullptr && o->parent() != nullptr && o->parent()->find(name) != nullptr;
  };
  auto child = [&](const char* of, const char* name) {
    GameObject* o = w->find(of);
    return o != nullptr && o->find(name) != nullptr;
  };
  EXPECT_TRUE(sibling("CardReader", "Push25")) << "the card reader lights the board beside it";
  EXPECT_TRUE(sibling("Balloon", "Coin0"));
  EXPECT_TRUE(sibling("Microwave", "MicrowaveDoor"));
  EXPECT_TRUE(child("BackWindow", "LC"));
  EXPECT_TRUE(child("RLock", "Lock"));
  EXPECT_TRUE(child("DoorL", "door/Camera"));
  EXPECT_TRUE(child("DoorR", "door/Camera"));
  EXPECT_TRUE(child("Zoom", "Camera"));
  EXPECT_TRUE(child("BlockadeNumber", "Camera"));
}

// In the room view the floor buttons are out of reach: a tap where one shows opens the panel's close-up,
// and only there does it ride, unless the melody is playing.
TEST_F(RealScenes, TheFloorButtonsRideOnlyFromTheirCloseUp) {
  w.save().C_KeyCard = true;
  w.save().C_SetKeyCard = true;
  w.save().C_Push25 = true;
  load("MainScene");
  w.press("RightButton");  // "centerE", facing the panel
  w.seconds(0.5);
  w.tap("FloorButton2Face");
  w.seconds(0.5);
  EXPECT_EQ(w.save().floorNumber, 1);
  ASSERT_TRUE(w->find("CameraElevatorButtons")->activeInHierarchy());
  // While the melody plays, the block panel takes the taps.
  w.tap("MelodyButtonFace");
  EXPECT_TRUE(w.save().C_OrderHint);
  w.seconds(0.5);
  w.tap("FloorButton2Face");
  w.seconds(1.0);
  EXPECT_EQ(w.save().floorNumber, 1);
  w.seconds(4.0);
  w.tap("FloorButton2Face");
  w.seconds(1.0);
  EXPECT_EQ(w.save().floorNumber, 2);
  w.press("BackButton");
  w.seconds(0.5);
  EXPECT_TRUE(w->find("Main Camera")->activeInHierarchy());
}

// The item close-up's backdrop covers the screen above the bar and stops where the bar begins, so the
// slots stay in reach; on the bar every point takes its own press (a slot, or the strip between them),
// whether the close-up is open or not, so no tap on the bar reaches the 3D view.
TEST_F(RealScenes, TheItemCloseUpShieldsTheViewAndLeavesTheBarItsSlots) {
  w.save().item_Towel = true;
  load("MainScene");
  const float barTop = w->find("Item Camera")->getComponent<Camera>()->pixelRect().height;
  const EventSystem& events = w->eventSystem();
  auto onBar = [&](GameObject* target) {
    return target != nullptr &&
           (target->name() == "ItemBarBackdrop" || target->name().rfind("ItemListBtn (", 0) == 0);
  };
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open ? "close-up open" : "close-up closed");
    if (open) {
      w.press("ItemListBtn (0)");
      w.press("ItemListBtn (0)");
      ASSERT_TRUE(w->find("ItemZoomCamera")->activeInHierarchy());
      const Rect backdrop = w->find("ItemZoomBackdrop")->getComponent<RectTransform>()->screenRect();
      EXPECT_NEAR(backdrop.y, barTop, 1.0f);
      EXPECT_NEAR(backdrop.y + backdrop.height, 1920.0f, 1.0f);
    }
    for (float x = 2; x < 1080; x += 4) {
      for (float y = 2; y < barTop; y += 12) {
        ASSERT_TRUE(onBar(events.uiTargetAt({x, y}))) << "(" << x << ", " << y << ")";
      }
    }
    if (!open) continue;
    for (float x = 2; x < 1080; x += 40) {
      for (float y = barTop + 2; y < 1920; y += 40) {
        ASSERT_NE(events.uiTargetAt({x, y}), nullptr) << "(" << x << ", " << y << ")";
      }
    }
  }
}

// An ad that does not come: the prompt says so, and its button closes the prompt, ready to ask again.
TEST_F(RealScenes, AHintAdThatFailsShowsTheMessageAndItsButtonResetsThePrompt) {
  w.ads().setOutcome(AdOutcome::NoFill);
  load("MainScene");
  w.press("MenuButton");
  w.press("HintButton");
  w.press("HintYesButton");
  w.seconds(1.0);
  EXPECT_NE(w->findActive("HintFailedText"), nullptr);
  EXPECT_EQ(w->findActive("HintLoadingText"), nullptr);
  EXPECT_EQ(w->findActive("HintYesButton"), nullptr);
  w.press("HintFailedButton");
  EXPECT_FALSE(w->find("HintButtonCanvas")->activeSelf());
  EXPECT_FALSE(w.save().H_KeyCard);
  w.press("HintButton");  // the menu is still open
  EXPECT_NE(w->findActive("HintYesButton"), nullptr);
  EXPECT_NE(w->findActive("HintPromptText"), nullptr);
  EXPECT_EQ(w->findActive("HintFailedButton"), nullptr);
}

TEST_F(RealScenes, TheClearScreenComesUpAndItsButtonLeadsToTheTitle) {
  load("MainScene");
  GameObject* clear = w->find("GameClear");
  ASSERT_NE(clear, nullptr);
  clear->getComponent<GameClear>()->GC();
  w.seconds(2.0);
  ASSERT_NE(w->findActive("ClearButton"), nullptr);
  w.press("ClearButton");
  w.seconds(1.0);
  EXPECT_EQ(w->sceneName(), "TitleScene");
}

}  // namespace
}  // namespace ff
