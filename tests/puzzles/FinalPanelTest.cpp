/*
 * Presses the five buttons of the final panel and checks how its count follows the order 0 to 4,
 * then follows the ending that a full run starts. Presses count only while C_ElvDoor is set. The
 * ending hides two doors, shows the third and the glow, changes to the main camera, moves it
 * forward and brings up the clear screen, all on timers that the tests step through.
 */
#include <string>

#include "DeviceScene.h"
#include "platform/Collider.h"
#include "puzzles/BoxFormOPanel5.h"
#include "shell/SoundKeys.h"

namespace ff::devicetest {
namespace {

class FinalPanelTest : public DeviceSceneTest {
 protected:
  // The scene starts with the ending still to come: the close-up is active and the main camera is
  // not, and Door2, Glow and the camera's Quad are hidden on layer 2. Each button is bound to its
  // own method, so a press carries its number by the method it calls.
  void SetUp() override {
    load(scene(
        {hubObjects(R"("maincamera": "MainCamera")"),
         R"({"name": "MainCamera", "active": false, "position": [0, 1, -3], "components": [{"type": "Camera"}],
                    "children": [{"name": "Quad", "layer": 2}]})",
         R"({"name": "PanelCloseUp", "components": [{"type": "Camera"}]})",
         R"({"name": "FinalPanel", "components": [{"type": "BoxFormOPanel5", "subCamera": "PanelCloseUp",
                    "B0": "Btn0", "B1": "Btn1", "B2": "Btn2", "B3": "Btn3", "B4": "Btn4",
                    "obj": ["Door0", "Door1", "Door2"], "panel": "Glow", "gameClear": "GameClear"}]})",
         R"({"name": "Door0"})", R"({"name": "Door1"})", R"({"name": "Door2", "layer": 2})",
         R"({"name": "Glow", "layer": 2})",
         R"({"name": "GameClear", "components": [{"type": "GameClear", "ClearCanvas": "ClearCanvas"}]})",
         R"({"name": "ClearCanvas", "active": false})",
         tapPart("Btn0", -2, 0, {{"FinalPanel", "BoxFormOPanel5.Button0"}}),
         tapPart("Btn1", -1, 0, {{"FinalPanel", "BoxFormOPanel5.Button1"}}),
         tapPart("Btn2", 0, 0, {{"FinalPanel", "BoxFormOPanel5.Button2"}}),
         tapPart("Btn3", 1, 0, {{"FinalPanel", "BoxFormOPanel5.Button3"}}),
         tapPart("Btn4", 2, 0, {{"FinalPanel", "BoxFormOPanel5.Button4"}})}));
  }
  BoxFormOPanel5& panel() { return behaviour<BoxFormOPanel5>("FinalPanel"); }
  // Each character is the digit of one button, so "01" taps Btn0 and then Btn1.
  void press(const std::string& buttons) {
    for (char b : buttons) w.tap(std::string("Btn") + b);
  }
  // True if at least one button can be tapped, so a false result means that all five are off.
  bool buttonsOn() {
    bool any = false;
    for (char b : std::string("01234"))
      any = any || object(std::string("Btn") + b).getComponent<Collider>()->enabled();
    return any;
  }
};

TEST_F(FinalPanelTest, ButtonsInOrderEndTheGameOnceTheElevatorDoorIsOpen) {
  struct Case {
    const char* buttons;
    bool doorOpen;
    int count;
    bool solved;
  };
  // A wrong press clears the count, except that button 0 starts a new run at 1. So "01233" goes 1,
  // 2, 3, 4, 0, while "01230" ends on 1. A full run also leaves 0, which is why solved is a
  // separate column.
  const Case cases[] = {
      {"01234", false, 0, false},  // before the door is open: only clicks
      {"0", true, 1, false},      {"00", true, 1, false},      {"01", true, 2, false},
      {"0123", true, 4, false},   {"01233", true, 0, false},   {"0122", true, 0, false},
      {"1234", true, 0, false},   {"4", true, 0, false},       {"01230", true, 1, false},
      {"01234", true, 0, true},   {"01201234", true, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.buttons) + (c.doorOpen ? "" : " with the door shut"));
    // All cases share one world, and a solved case switches the camera, the buttons and Clear.
    // These are put back by hand, and the sound log is emptied so that the counts belong to one
    // case.
    object("PanelCloseUp").setActive(true);
    object("MainCamera").setActive(false);
    for (char b : std::string("01234"))
      object(std::string("Btn") + b).getComponent<Collider>()->setEnabled(true);
    AwakeScript::instance->Clear = false;
    panel().count = 0;
    w.save().C_ElvDoor = c.doorOpen;
    w.sounds().clear();
    press(c.buttons);
    EXPECT_EQ(panel().count, c.count);
    EXPECT_EQ(played(sound::PButton), std::string(c.buttons).size()) << "every press clicks";
    EXPECT_EQ(played(sound::clear), c.solved ? 1u : 0u);
    EXPECT_EQ(AwakeScript::instance->Clear, c.solved);
    EXPECT_EQ(buttonsOn(), !c.solved);
    // Outlasts the 5.5 seconds until the clear screen, so that a solved case's timers do not
    // switch cameras during the next case.
    w.seconds(6.0);
  }
}

TEST_F(FinalPanelTest, TheEndingWalksIntoTheLightAndShowsTheClearScreen) {
  w.save().C_ElvDoor = true;
  press("01234");
  EXPECT_TRUE(AwakeScript::instance->Clear);
  EXPECT_TRUE(hidden("Door0"));
  EXPECT_TRUE(hidden("Door1"));
  EXPECT_FALSE(hidden("Door2"));
  EXPECT_FALSE(hidden("Glow"));
  EXPECT_FALSE(buttonsOn());
  EXPECT_FALSE(w.files.exists("/data/SaveData")) << "the clear is not saved";

  // The view changes between 1.4 and 1.5 seconds after the last button.
  w.seconds(1.4);
  EXPECT_TRUE(object("PanelCloseUp").activeSelf());
  w.seconds(0.1);
  EXPECT_FALSE(object("PanelCloseUp").activeSelf());
  EXPECT_TRUE(object("MainCamera").activeSelf());
  EXPECT_FALSE(hidden("MainCamera/Quad"));
  w.seconds(0.5);
  // At two seconds the camera is already shown but has not left its starting z of -3.
  const float startZ = object("MainCamera").localPosition().z;
  EXPECT_NEAR(startZ, -3.0f, 1e-3f);
  w.seconds(3.4);
  EXPECT_FALSE(object("ClearCanvas").activeSelf());
  w.seconds(0.1);
  EXPECT_TRUE(object("ClearCanvas").activeSelf()) << "the clear screen starts 5.5 s after the last button";
  // By 6.05 seconds the camera has gone five units forward, from z -3 to 2, at an unchanged height
  // of 1. The walk therefore goes on behind the clear screen.
  w.seconds(0.55);
  EXPECT_NEAR(object("MainCamera").localPosition().z, 2.0f, 1e-3f);
  EXPECT_NEAR(object("MainCamera").localPosition().y, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace ff::devicetest
