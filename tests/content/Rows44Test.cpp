// Rows 44 to 56 on the real game scene: down the ladder into floor 4, the picture, the red lock, the far
// sign, the shutter, the gear cases, the locker's gear train, the blockade and its lock, then by the car
// to floor 4, up the ladder, the floor-5 landing doors and the final panel. The earlier rows' flags are
// set before the scene loads; everything else goes through taps and presses, and every tap must land on
// the object it is meant for (nothing in front of it takes it). The codes are read from the clues in
// the scene, so a clue that does not match its answer fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "hints/ProgressOrder.h"
#include "platform/Camera.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/TextMesh.h"
#include "platform/Ui.h"

namespace ff::test {
namespace {

constexpr const char* kFloor4 = "Building/Floor4/";
constexpr const char* kFloor5 = "Building/Floor5/";

class Rows44Test : public ContentFixture {
 protected:
  // Rows 1 to `lastDone` done, the items a player brings to floor 4 carried, the car at floor 5.
  void start(std::size_t lastDone, std::initializer_list<const char*> extra = {}, int floor = 5) {
    SaveData& s = w.save();
    for (std::size_t i = 0; i < lastDone; ++i)
      for (bool SaveData::*f : kProgressOrder[i].doneWhen)
        if (f != nullptr) s.*f = true;
    raise(std::initializer_list<const char*>{"C_Driver", "item_Driver", "C_Binoculars", "item_Binoculars",
                                             "C_Gear5", "item_Gear5", "C_Ladder", "C_Lid5", "C_OrderHint"});
    raise(extra);
    s.floorNumber = floor;
    loadMainScene();
  }
  // A bare name is looked up anywhere in the scene, a path from the scene's top.
  GameObject& at(const std::string& path) {
    return path.find('/') == std::string::npos ? named(path) : ContentFixture::at(path);
  }

  // Taps the object where a finger would and checks that the tap lands on it and that a thumb can hit it
  // there (the floor signs and the car's panel are measured by the scene-wide test).
  void tap(const std::string& name, double settle = 0.3) {
    const bool measured = name != "5F" && name != "4F" && !name.starts_with("ElevatorButtons") &&
                          !name.starts_with("FloorButton");
    GameObject* o = w->findActive(name);
    ASSERT_NE(o, nullptr) << name;
    const auto point = w->eventSystem().tapPointFor(*o);
    ASSERT_TRUE(point.has_value()) << "no camera shows " << name;
    GameObject* hit = w->eventSystem().worldObjectAt(*point);
    ASSERT_EQ(hit, o) << "the tap on " << name << " lands on " << (hit ? hit->name() : "nothing");
    const GameObject* control = w->eventSystem().uiTargetAt(*point);
    ASSERT_EQ(control, nullptr) << "the tap on " << name << " lands on the control " << control->name();
    if (measured) {
      EXPECT_GE(thumbSize(*o, *point), kThumb) << name << " is too small for a thumb";
    }
    w.tapAt(*point);
    w.seconds(settle);
  }
  // The smaller of the target's width and height through `point`, in pixels a finger can reach.
  float thumbSize(const GameObject& target, Vec2 point) {
    auto takes = [&](Vec2 p) {
      return p.x >= 0 && p.y >= 0 && p.x < 1080 && p.y < 1920 && w->eventSystem().uiTargetAt(p) == nullptr &&
             w->eventSystem().worldObjectAt(p) == &target;
    };
    auto reach = [&](Vec2 step) {
      float n = 0;
      for (Vec2 p = point + step; takes(p) && n < 2000; p = p + step) n += 4;
      return n;
    };
    const float width = reach({-4, 0}) + reach({4, 0}) + 4;
    const float height = reach({0, -4}) + reach({0, 4}) + 4;
    return std::min(width, height);
  }
  void press(const std::string& name, double settle = 0.3) {
    w.press(name);
    w.seconds(settle);
  }
  void turnLeft() { press("LeftButton", 0.4); }
  void turnRight() { press("RightButton", 0.4); }
  void back() { press("BackButton", 0.4); }
  void select(int slot) { press("ItemListBtn (" + std::to_string(slot) + ")", 0.1); }

  bool active(const std::string& path) { return at(path).activeInHierarchy(); }
  Vec3 cameraLocal() { return w->find("Main Camera")->localPosition(); }

  std::string text(const std::string& path) { return at(path).getComponent<TextMesh>()->text(); }
  // The objects `prefix`N (N = first to first + 3) as the camera at `cameraPath` shows them, from the left.
  std::vector<std::string> leftToRight(const std::string& prefix, const std::string& cameraPath,
                                       int first = 1) {
    const Camera* camera = at(cameraPath).getComponent<Camera>();
    std::vector<std::pair<float, std::string>> placed;
    for (int i = first; i < first + 4; ++i) {
      const std::string name = prefix + std::to_string(i);
      const auto p = camera->worldToScreenPoint(at(name).position());
      if (!p) throw std::runtime_error(name + " is behind " + cameraPath);
      placed.emplace_back(p->x, name);
    }
    std::sort(placed.begin(), placed.end());
    std::vector<std::string> names;
    for (const auto& [x, name] : placed) names.push_back(name);
    return names;
  }
  // Turns the dials, from the left as the lock's close-up shows them, forward from 0 to the digits.
  void dial(const std::string& prefix, const std::string& cameraPath, const std::vector<int>& digits) {
    const std::vector<std::string> dials = leftToRight(prefix, cameraPath);
    for (std::size_t i = 0; i < digits.size(); ++i)
      for (int k = 0; k < digits[i]; ++k) tap(dials[i], 0.05);
  }
  static std::vector<int> digitsOf(const std::string& s) {
    std::vector<int> out;
    for (char c : s)
      if (c >= '0' && c <= '9') out.push_back(c - '0');
    return out;
  }

  // From the car at floor 5, into the room and down the hole's ladder into floor 4's room.
  void climbDownFromFloor5() {
    tap("5F");
    tap("HoleZoom");
    ASSERT_TRUE(active(std::string(kFloor5) + "LadderHole/CameraHole"));
    tap("LadderPoint");
  }
};

TEST_F(Rows44Test, FromTheLadderToTheClearScreen) {
  start(43);
  climbDownFromFloor5();
  EXPECT_TRUE(w.save().floor5to4);
  EXPECT_NEAR(cameraLocal().y, -13.0f, 0.01f);
  EXPECT_TRUE(active("Main Camera"));

  // 44: the picture's corners in the note's order; the picture comes off; the red key behind it.
  tap("PictureSpot");
  tap("PictureSpot");
  for (const char* corner : {"PictureCornerLL", "PictureCornerLR", "PictureCornerUR", "PictureCornerUL",
                             "PictureCornerLR", "PictureCornerUR"})
    tap(corner, 0.1);
  EXPECT_TRUE(w.save().C_Order6);
  tap("Order6Picture");
  tap("RedKey");
  EXPECT_TRUE(w.save().item_RedKey);
  back();
  back();

  // 45: the red lock on the window's cover.
  turnLeft();
  tap("BackWindow");
  EXPECT_TRUE(active(std::string(kFloor4) + "CameraWindowLock"));
  select(1);
  tap("RLock", 1.5);
  EXPECT_TRUE(w.save().C_RedLock);
  EXPECT_EQ(at(std::string(kFloor4) + "ELid").layer(), 2);
  back();

  // 46: through the open window, the binoculars on the far sign.
  tap("BackWindow");
  EXPECT_TRUE(active(std::string(kFloor4) + "CameraWindow"));
  select(2);
  tap("Zoom");
  EXPECT_TRUE(w.save().C_N3Hint);
  EXPECT_TRUE(active(std::string(kFloor4) + "WindowView/Zoom/Camera"));
  std::string sign;
  for (const std::string& digit :
       leftToRight("FarSignDigit", std::string(kFloor4) + "WindowView/Zoom/Camera", 0))
    sign += text(digit);
  back();
  back();

  // 47: the sign's code on the shutter lock; the shutter rises in the room view.
  turnLeft();
  turnLeft();
  tap("ShutterLockSpot");
  dial("ShutterDial", std::string(kFloor4) + "CameraShutterLock", digitsOf(sign));
  EXPECT_TRUE(w.save().C_Number3);
  w.seconds(5.5);
  EXPECT_TRUE(active("Main Camera"));
  EXPECT_NEAR(at(std::string(kFloor4) + "ShutterRail/Shutter").localPosition().y, 5.9f, 0.01f);
  EXPECT_FALSE(w.save().item_Binoculars);

  // 48 to 51: the bolts, lids and gears of the three cases, and the loose gear.
  tap("CupboardSpot");
  select(0);
  tap("Bolt1");
  tap("Lid1");
  tap("Gear1");
  EXPECT_TRUE(w.save().C_Bolt1 && w.save().C_Lid1 && w.save().item_Gear1);
  for (const std::string n : {"2", "3"}) {
    tap("GearCase" + n);
    select(0);
    tap("Bolt" + n);
    tap("Lid" + n);
    tap("Gear" + n);
    back();
  }
  EXPECT_TRUE(w.save().C_Bolt2 && w.save().C_Bolt3 && w.save().item_Gear2 && w.save().item_Gear3);
  tap("Gear4");
  EXPECT_TRUE(w.save().C_Gear4);
  const std::vector<int> plaque = digitsOf(text(std::string(kFloor4) + "Cupboard/CodePlaqueCode"));
  back();

  // 52: the five gears on the locker door's train; the door opens onto the crowbar.
  turnLeft();
  tap("LockerSpot");
  tap("DoorR");
  select(4);
  tap("SetGears", 2.0);
  EXPECT_TRUE(w.save().C_SetGears);
  EXPECT_FALSE(w.save().item_Driver);
  back();
  tap("DoorR", 1.2);
  tap("DoorR");
  tap("Bar");
  EXPECT_TRUE(w.save().item_Bar);
  back();
  back();

  // 53 and 54: the crowbar on the planks; the plaque's code on the lock behind them.
  turnLeft();
  tap("NicheSpot");
  select(4);
  tap("Blockade");
  EXPECT_TRUE(w.save().C_Blockade);
  tap("BlockadeNumber");
  dial("BlockadeDial", std::string(kFloor4) + "Niche/BlockadeNumber/Camera", plaque);
  EXPECT_TRUE(w.save().C_Number);
  w.seconds(1.5);
  EXPECT_EQ(at(std::string(kFloor4) + "Niche/BlockadeNumber/Lamp4F").layer(), 0);
  back();
  back();

  // Up the ladder, into the car, down to floor 4 by the car: its landing doors open.
  turnRight();
  tap("SetLadder4F");
  EXPECT_FALSE(w.save().floor5to4);
  back();
  turnLeft();
  turnLeft();
  tap("5F");
  turnLeft();
  tap("ElevatorButtonsPlate");
  tap("FloorButton4Face", 1.0);
  EXPECT_EQ(w.save().floorNumber, 4);
  EXPECT_NEAR(at(std::string(kFloor4) + "LandingDoors4F/doorL4F").localPosition().x, -2.49f, 0.01f);
  back();
  turnLeft();
  tap("4F");

  // 55: up the ladder while the car stays at floor 4; the crowbar forces floor 5's landing doors.
  tap("SetLadder4F");
  EXPECT_TRUE(w.save().floor4to5);
  EXPECT_EQ(at(std::string(kFloor5) + "elvSpace").layer(), 0);
  back();
  turnLeft();
  turnLeft();
  tap("5F");
  EXPECT_TRUE(active(std::string(kFloor5) + "Camera5FD"));
  select(4);
  tap("5F", 2.0);
  EXPECT_TRUE(w.save().C_ElvDoor);
  EXPECT_FALSE(w.save().item_Bar);
  tap("5F");
  EXPECT_TRUE(active(std::string(kFloor5) + "Camera5FE"));

  // 56: the buttons by their numerals, I to V.
  for (int i = 0; i < 5; ++i) tap("FinalButton" + std::to_string(i), 0.1);
  w.seconds(7.0);
  EXPECT_TRUE(w->findActive("ClearButton") != nullptr);
}

// Every corner that counts lights one more of the picture's step lamps, where its close-up shows them
// clear of the buttons; a corner that breaks the order flashes them red and they fall back; the solve
// lights all six.
TEST_F(Rows44Test, ThePicturesStepLampsFollowTheOrder) {
  start(43);
  climbDownFromFloor5();
  tap("PictureSpot");
  tap("PictureSpot");
  ASSERT_TRUE(active(std::string(kFloor4) + "PictureWall/CameraPicture"));
  auto lit = [&] {
    int n = 0;
    for (int k = 1; k <= 6; ++k) n += active("PictureStep" + std::to_string(k) + "Lit");
    return n;
  };
  auto wrong = [&] { return active("PictureStepsWrong"); };
  const Camera* closeUp = at(std::string(kFloor4) + "PictureWall/CameraPicture").getComponent<Camera>();
  for (int k = 1; k <= 6; ++k) {
    const auto p = closeUp->worldToScreenPoint(at("PictureStep" + std::to_string(k)).position());
    ASSERT_TRUE(p.has_value());
    EXPECT_TRUE(p->x > 40 && p->x < 1040 && p->y > 0 && p->y < 1920) << k << ": " << p->x << ", " << p->y;
    EXPECT_EQ(w->eventSystem().uiTargetAt({p->x, p->y}), nullptr) << "step lamp " << k << " under a button";
  }
  EXPECT_EQ(lit(), 0);

  struct Step {
    const char* corner;
    int lit;
    bool flash;
  };
  const Step steps[] = {
      {"PictureCornerLL", 1, false}, {"PictureCornerLR", 2, false},
      {"PictureCornerUR", 3, false}, {"PictureCornerUR", 0, true},  // out of order: back to the start
      {"PictureCornerUL", 0, false},                                // nothing shown, nothing to take back
      {"PictureCornerLL", 1, false}, {"PictureCornerLR", 2, false},
      {"PictureCornerLL", 1, true},  // a lower left always starts again at step one
      {"PictureCornerLR", 2, false}, {"PictureCornerUR", 3, false},
      {"PictureCornerUL", 4, false}, {"PictureCornerLR", 5, false},
      {"PictureCornerUR", 6, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.corner);
    tap(s.corner, 0.1);
    EXPECT_EQ(lit(), s.lit);
    EXPECT_EQ(wrong(), s.flash);
    w.seconds(0.6);
    EXPECT_FALSE(wrong()) << "the red flash stays";
  }
  EXPECT_TRUE(w.save().C_Order6);
}

// The clues read as a player reads them: the final panel's numerals from the left are not in button
// order, and buttons pressed in the order of their place on the panel do not end the game.
TEST_F(Rows44Test, TheFinalPanelWantsTheNumeralsNotThePlaces) {
  // A fresh start on the ladder level above floor 4 stands at floor 5's "roomN".
  start(55, {"floor4to5"}, 4);
  EXPECT_NEAR(cameraLocal().y, 17.0f, 0.01f);
  turnLeft();
  turnLeft();
  tap("5F");
  EXPECT_TRUE(active(std::string(kFloor5) + "Camera5FE")) << "with the doors forced, 5F looks into the shaft";
  std::vector<std::pair<float, std::string>> byPlace;
  for (int i = 0; i < 5; ++i) {
    const std::string name = "FinalButton" + std::to_string(i);
    const Vec3 p = w->find(name)->position();
    const auto screen = w->find("Camera5FE")->getComponent<Camera>()->worldToScreenPoint(p);
    ASSERT_TRUE(screen.has_value());
    byPlace.emplace_back(screen->x, name);
  }
  std::sort(byPlace.begin(), byPlace.end());
  const char* numerals[] = {"I", "II", "III", "IV", "V"};
  bool inOrder = true;
  for (std::size_t k = 0; k < byPlace.size(); ++k) {
    const std::string& name = byPlace[k].second;
    EXPECT_EQ(text(std::string(kFloor5) + "elvSpace/FinalPanel/" + name + "/" + name + "Numeral"),
              numerals[name.back() - '0']);
    inOrder = inOrder && name.back() - '0' == static_cast<int>(k);
  }
  EXPECT_FALSE(inOrder) << "the numerals are the clue only if the places differ";
  for (const auto& [x, name] : byPlace) tap(name, 0.1);
  w.seconds(7.0);
  EXPECT_EQ(w->findActive("ClearButton"), nullptr);
}

// What lies behind a closed thing takes no tap until it is opened: a tap where it shows lands on the
// thing in front. Each case opens its close-up as a player would: on floor 4 by the ladder, on floor 5
// above the car, or in the car at floor 4 (whose doorway must not let the ladder be climbed from a stand
// in the car, which turns nowhere on the ladder levels).
struct HiddenCase {
  const char* what;
  std::size_t lastDone;
  const char* where;  // the ladder flag, or nullptr for the car
  int floor;
  std::vector<const char*> steps;  // turn buttons and taps from the start
  const char* behind;
  const char* inFront;  // what takes a tap on the middle of it instead, or nullptr
};

class Rows44Hidden : public Rows44Test, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(Rows44Hidden, TakesNoTapUntilOpened) {
  const HiddenCase& c = GetParam();
  if (c.where != nullptr)
    start(c.lastDone, {c.where}, c.floor);
  else
    start(c.lastDone, {}, c.floor);
  for (const std::string step : c.steps) {
    if (step.ends_with("Button"))
      press(step, 0.4);
    else
      tap(step);
  }
  GameObject* behind = w->find(c.behind);
  const auto point = w->eventSystem().tapPointFor(*behind);
  ASSERT_TRUE(point.has_value());
  // Nowhere around the middle of where it shows does a tap reach it.
  for (float dy = -150; dy <= 150; dy += 25)
    for (float dx = -150; dx <= 150; dx += 25)
      ASSERT_NE(w->eventSystem().worldObjectAt(*point + Vec2{dx, dy}), behind) << "at " << dx << ", " << dy;
  GameObject* hit = w->eventSystem().worldObjectAt(*point);
  if (c.inFront != nullptr) {
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), c.inFront);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Floor4, Rows44Hidden,
    ::testing::Values(
        HiddenCase{"PictureHidesRedKey",
                   43,
                   "floor5to4",
                   5,
                   {"PictureSpot", "PictureSpot"},
                   "RedKey",
                   "Order6Picture"},
        HiddenCase{"CoverHidesStreet", 44, "floor5to4", 5, {"LeftButton", "BackWindow"}, "Zoom", nullptr},
        HiddenCase{
            "ShutterHidesCupboard", 46, "floor5to4", 5, {"RightButton", "CupboardSpot"}, "Bolt1", "Shutter"},
        HiddenCase{"PlanksHideNichesLock",
                   52,
                   "floor5to4",
                   5,
                   {"LeftButton", "NicheSpot"},
                   "BlockadeNumber",
                   "Blockade"},
        HiddenCase{"LandingDoorsHideFinalPanel",
                   54,
                   "floor4to5",
                   4,
                   {"LeftButton", "LeftButton", "5F"},
                   "FinalButton2",
                   nullptr},
        HiddenCase{"DoorwayKeepsTheLadderFromTheCar", 54, nullptr, 4, {}, "SetLadder4F", "DoorwayScreen4F"},
        HiddenCase{"DoorwayKeepsTheHoleFromTheCar", 43, nullptr, 5, {}, "HoleZoom", "DoorwayScreen5F"}),
    [](const ::testing::TestParamInfo<HiddenCase>& param) { return std::string(param.param.what); });

// After a restart mid-way the room is as the player left it: the cover off, the bolts and lids gone, the
// placed gears on the train, the shutter up, the planks gone, the floor-4 button available.
TEST_F(Rows44Test, ARestartRestoresFloorFour) {
  start(54, {"C_Lid1", "C_Lid2", "C_Lid3", "C_Gear1", "C_Gear2", "C_Gear3", "C_SetGear1", "C_SetGear2",
             "C_SetGear3", "C_SetGear4", "C_SetGear5", "C_Bar", "item_Bar", "C_RedKey", "floor5to4"});
  EXPECT_NEAR(cameraLocal().y, -13.0f, 0.01f);
  for (const char* hiddenPath : {"ELid", "Cupboard/Bolt1", "Cupboard/Lid2", "Cupboard/Gear3",
                                 "Cupboard/Gear4", "Locker/Bar", "Niche/Blockade", "PictureWall/RedKey"})
    EXPECT_EQ(at(std::string(kFloor4) + hiddenPath).layer(), 2) << hiddenPath;
  for (int n = 1; n <= 5; ++n)
    EXPECT_EQ(at(std::string(kFloor4) + "Locker/DoorR/door/SetGears/" + std::to_string(n)).layer(), 0) << n;
  EXPECT_NEAR(at(std::string(kFloor4) + "ShutterRail/Shutter").localPosition().y, 5.9f, 0.01f);
  EXPECT_EQ(at(std::string(kFloor4) + "SetLadder1/SetLadder4F").layer(), 0);
  EXPECT_TRUE(active("Elevator/ElevatorCar/CarPanel/ElevatorButtons/FloorButton4"));
  // Floor 4's landing doors stay shut while the car is at floor 5.
  EXPECT_NEAR(at(std::string(kFloor4) + "LandingDoors4F/doorL4F").localPosition().x, -1.01f, 0.01f);
}

}  // namespace
}  // namespace ff::test
