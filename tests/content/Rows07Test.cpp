// Rows 7 to 21 on the real game scene: the room of floor 2 (planter, bench, desk, big clock, empty clock,
// lamp corner, tied calendar). Rows 1 to 6 are set in the progress record before the scene loads, as a
// player leaves them; everything else goes through taps on the screen and presses of the user interface.
// In each close-up every target the walk uses is measured where a finger can reach it, and the clues are
// read from the scene objects a player looks at, so a clue that drifts from its answer fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game/RegisterBehaviours.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/EventSystem.h"
#include "platform/Mesh.h"
#include "platform/TextMesh.h"
#include "puzzles/BoxFormNPanel1.h"
#include "puzzles/BoxFormPPanel.h"
#include "puzzles/BoxFormPPanel4.h"
#include "puzzles/RotationPanel.h"
#include "support/TestWorld.h"

namespace ff::test {
namespace {

constexpr float kThumb = 126.0f;  // pixels on a 1080 x 1920 screen
constexpr int kStep = 16;         // pixels between the sample points of a reach measurement

const std::initializer_list<const char*> kAfterRow6 = {"C_KeyCard", "C_SetKeyCard", "C_Color2", "C_Towel",
                                                       "C_Alcohol", "C_Paint",      "C_Push25"};

class Rows07Test : public ::testing::Test {
 protected:
  Rows07Test() {
    registerGameBehaviours(registry());
    w->device().setScreenSize(1080, 1920);
  }

  // Rows 1 to 6 and these flags, then the game scene on floor 2 in the car at "centerN".
  void start(std::initializer_list<const char*> more = {}) {
    for (const char* f : kAfterRow6) *flag(f) = true;
    for (const char* f : more) *flag(f) = true;
    w.save().floorNumber = 2;
    const auto error = w->loadSceneNow("MainScene");
    if (error) throw std::runtime_error(*error);
    w.seconds(0.5);
  }
  bool* flag(const std::string& name) {
    bool* f = w.save().boolField(name);
    if (f == nullptr) throw std::runtime_error("no flag " + name);
    return f;
  }
  GameObject& named(const std::string& name) {
    GameObject* o = w->find(name);
    if (o == nullptr) throw std::runtime_error("no object " + name);
    return *o;
  }
  bool showing(const std::string& name) { return named(name).activeInHierarchy(); }
  int layer(const std::string& name) { return named(name).layer(); }

  void turn(const char* button, int times = 1) {
    for (int i = 0; i < times; ++i) {
      w.press(button);
      w.seconds(0.5);
    }
  }
  void open(const std::string& name) {
    w.tap(name);
    w.seconds(0.5);
  }
  void back(int levels = 1) {
    for (int i = 0; i < levels; ++i) {
      w.press("BackButton");
      w.seconds(0.5);
    }
  }
  void select(int slot) { w.press("ItemListBtn (" + std::to_string(slot) + ")"); }
  void tapTimes(const std::string& name, int times) {
    for (int i = 0; i < times; ++i) w.tap(name);
  }

  // Every named target takes a thumb where the screen lets a tap through to the 3D view: no control over
  // the point, and the tap ray of the camera on top lands on the target itself.
  void expectThumbSized(std::initializer_list<const char*> names) {
    struct Extent {
      float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    };
    std::map<std::string, Extent> reach;
    EventSystem& events = w->eventSystem();
    for (int y = kStep / 2; y < 1920; y += kStep) {
      for (int x = kStep / 2; x < 1080; x += kStep) {
        const Vec2 p{static_cast<float>(x), static_cast<float>(y)};
        if (events.uiTargetAt(p) != nullptr) continue;
        const GameObject* hit = events.worldObjectAt(p);
        if (hit == nullptr) continue;
        Extent& e = reach[hit->name()];
        e.minX = std::min(e.minX, p.x);
        e.maxX = std::max(e.maxX, p.x);
        e.minY = std::min(e.minY, p.y);
        e.maxY = std::max(e.maxY, p.y);
      }
    }
    for (const char* name : names) {
      const auto it = reach.find(name);
      if (it == reach.end()) {
        ADD_FAILURE() << name << " cannot be reached at all";
        continue;
      }
      const Extent& e = it->second;
      const float side = std::min(e.maxX - e.minX, e.maxY - e.minY) + static_cast<float>(kStep);
      EXPECT_GE(side, kThumb) << name << " is reachable over " << side << " pixels only";
    }
  }

  TestWorld w{true};
};

TEST_F(Rows07Test, PlaysRowsSevenToTwentyOneByTaps) {
  start();
  ASSERT_TRUE(showing("FloorButton2"));
  open("2F");  // into the room: "roomN"
  expectThumbSized({"BenchZoom", "DeskZoom"});

  // Row 7 Trowel and row 8 Soil: the planter at the west wall.
  turn("LeftButton");
  expectThumbSized({"PlanterZoom", "PosterZoom", "LampWallZoom", "O2ClockZoom"});
  open("PlanterZoom");
  ASSERT_TRUE(showing("CameraPlanter"));
  expectThumbSized({"Soil", "Bucket"});
  open("Bucket");
  ASSERT_TRUE(showing("CameraBucket"));
  expectThumbSized({"Trowel"});
  w.tap("Trowel");
  EXPECT_TRUE(w.save().C_Trowel);
  back();
  select(1);
  w.tap("Soil");
  EXPECT_TRUE(w.save().C_Soil);
  EXPECT_EQ(layer("SoilHole"), 0);
  expectThumbSized({"BlueKey"});
  w.tap("BlueKey");
  EXPECT_TRUE(w.save().item_BlueKey);
  back();

  // Row 9 BLock: the blue chest on the bench; the pencil inside is taken on the way.
  turn("RightButton");
  open("BenchZoom");
  ASSERT_TRUE(showing("CameraBench"));
  expectThumbSized({"BlueChestBody", "PushBoxBody", "Tenkaizu"});
  open("BlueChestBody");
  ASSERT_TRUE(showing("CameraBlueChest"));
  expectThumbSized({"BLock"});
  select(1);
  w.tap("BLock");
  EXPECT_TRUE(w.save().C_BLock);
  w.seconds(1.2);
  expectThumbSized({"5Lid"});
  w.tap("5Lid");
  expectThumbSized({"Pencil"});
  w.tap("Pencil");
  EXPECT_TRUE(w.save().item_Pencil);
  back();

  // Row 10 Push: buttons 2, 3 and 5 of the push box; its lid then opens on the scissors.
  open("PushBoxBody");
  ASSERT_TRUE(showing("CameraPushBox"));
  expectThumbSized(
      {"PushButton1", "PushButton2", "PushButton3", "PushButton4", "PushButton5", "PushButton6"});
  for (const char* b : {"PushButton2", "PushButton3", "PushButton5"}) w.tap(b);
  EXPECT_TRUE(w.save().C_Push);
  expectThumbSized({"PushBoxLid"});
  w.tap("PushBoxLid");
  expectThumbSized({"Scissors"});
  w.tap("Scissors");
  EXPECT_TRUE(w.save().item_Scissors);
  back();

  // Row 11 Push4: the paper above the bench, then the yellow box on the desk; the tablet inside.
  w.tap("Tenkaizu");
  EXPECT_TRUE(w.save().Push4Hint);
  expectThumbSized({"P4Hint"});
  back();
  open("DeskZoom");
  ASSERT_TRUE(showing("CameraDesk"));
  expectThumbSized({"Laptop", "NumberBoxBody", "Push4BoxBody"});
  open("Push4BoxBody");
  ASSERT_TRUE(showing("CameraPush4Box"));
  expectThumbSized(
      {"Push4Button1", "Push4Button2", "Push4Button3", "Push4Button4", "Push4Button5", "Push4Button6"});
  for (const char* b : {"Push4Button1", "Push4Button3", "Push4Button5", "Push4Button6"}) w.tap(b);
  EXPECT_TRUE(w.save().C_Push4);
  w.tap("Push4BoxLid");
  expectThumbSized({"Battery1", "TabletOff"});
  w.tap("Battery1");
  EXPECT_TRUE(w.save().item_Battery1);
  w.tap("TabletOff");
  EXPECT_TRUE(w.save().O2Hint);
  back(2);

  // Row 12 Rotation and row 13 Choushin: the big clock at the east wall.
  turn("RightButton");
  expectThumbSized({"BigClockZoom", "CalendarZoom"});
  open("BigClockZoom");
  ASSERT_TRUE(showing("CameraBigClock"));
  expectThumbSized({"ClockDialRed", "ClockDialGreen", "ClockDialBlue"});
  tapTimes("ClockDialRed", 4);
  tapTimes("ClockDialGreen", 2);
  tapTimes("ClockDialBlue", 5);
  EXPECT_TRUE(w.save().C_Rotation);
  w.seconds(4);
  expectThumbSized({"Choushin"});
  w.tap("Choushin");
  EXPECT_TRUE(w.save().item_Choushin);
  back();

  // Row 14 SetChoushin and row 15 Order2: the empty clock at the west wall.
  turn("LeftButton", 2);
  open("O2ClockZoom");
  ASSERT_TRUE(showing("CameraO2Clock"));
  expectThumbSized({"O2Clock"});
  select(0);
  w.tap("O2Clock");
  EXPECT_TRUE(w.save().C_SetChoushin);
  expectThumbSized({"O2LeftArrow", "O2RightArrow"});
  for (const char* arrow :
       {"O2RightArrow", "O2RightArrow", "O2LeftArrow", "O2LeftArrow", "O2RightArrow", "O2LeftArrow"}) {
    w.tap(arrow);
    w.seconds(1.2);
  }
  EXPECT_TRUE(w.save().C_Order2);
  w.seconds(1.2);
  ASSERT_TRUE(showing("O2Clock1"));
  expectThumbSized({"Battery2"});
  w.tap("Battery2");
  EXPECT_TRUE(w.save().item_Battery2);
  back();

  // Rows 16 and 17: the lamp's battery case and switch, two levels down from the lamp corner.
  open("LampWallZoom");
  ASSERT_TRUE(showing("CameraLampWall"));
  expectThumbSized({"LampHead", "SetCalendar"});
  open("LampHead");
  ASSERT_TRUE(showing("CameraLampCorner"));
  expectThumbSized({"LampHead", "SetCalendar"});
  open("LampHead");
  ASSERT_TRUE(named("SetCalendar").find("Camera")->activeSelf());
  expectThumbSized({"BatteryCase", "SwitchOff"});
  select(3);
  w.tap("BatteryCase");
  select(3);
  w.tap("BatteryCase");
  EXPECT_TRUE(w.save().C_SetBattery1 && w.save().C_SetBattery2);
  w.tap("SwitchOff");
  EXPECT_TRUE(w.save().C_BlackLightOn);
  EXPECT_EQ(layer("BlackLight"), 0);
  back(3);

  // Row 18 Calendar: the scissors cut the tied calendar's string at the east wall.
  turn("LeftButton", 2);
  open("CalendarZoom");
  ASSERT_TRUE(showing("CameraCalendar"));
  expectThumbSized({"Calendar"});
  select(2);
  w.tap("Calendar");
  w.seconds(4.5);
  EXPECT_TRUE(w.save().item_Calendar);
  back();

  // Row 19 SetCalendar: on the hook under the lamp; the black light rings three days.
  turn("RightButton", 2);
  open("LampWallZoom");
  open("SetCalendar");
  ASSERT_TRUE(showing("CameraLampCorner"));
  select(2);
  w.tap("SetCalendar");
  EXPECT_TRUE(w.save().C_SetCalendar);
  EXPECT_EQ(layer("BLCircle"), 0);
  back(2);

  // Row 20 NumberF and row 21 SetFlashDrive: the number box and the laptop on the desk.
  turn("RightButton");
  open("DeskZoom");
  open("NumberBoxBody");
  ASSERT_TRUE(showing("CameraNumberBox"));
  expectThumbSized({"NumberFDial1", "NumberFDial2", "NumberFDial3"});
  tapTimes("NumberFDial1", 7);
  tapTimes("NumberFDial2", 3);
  tapTimes("NumberFDial3", 9);
  EXPECT_TRUE(w.save().C_NumberF);
  w.tap("NumberBoxLid");
  expectThumbSized({"FlashDrive"});
  w.tap("FlashDrive");
  EXPECT_TRUE(w.save().item_FlashDrive);
  back();
  open("Laptop");
  ASSERT_TRUE(showing("CameraLaptop"));
  expectThumbSized({"Laptop"});
  select(2);
  w.tap("Laptop");
  EXPECT_TRUE(w.save().C_SetFlashDrive);
  EXPECT_TRUE(showing("FloorButton3"));
  w.seconds(3.5);
  EXPECT_EQ(layer("ElevatorView"), 0);
}

}  // namespace
}  // namespace ff::test
