// The room view frames each wall so that what there is to tap there fills the view: at every stand of the
// car and of the rooms on all five floors, the things of interest at that wall together cover a good share
// of the screen's width or height, and each of them lies on the screen, big enough for a thumb
// and clear of the on-screen controls. The stands are reached as a player reaches them: the turn buttons,
// and a tap on the floor's label to walk from the car into the room.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ContentFixture.h"

namespace ff::test {
namespace {

// The share of the screen's width or height that a stand's things of interest cover together, at least.
// With the old wide view (100 degrees at 9:16) no stand with one thing of interest passed 21 % (the car's
// shelf), the notice board in the car 19 % and a floor's label seen from the room 17 %.
constexpr float kFillShare = 0.22f;
// How much of a target's width may lie beyond the screen's side: a tap zone drawn wider than the thing
// itself may reach a little past the edge, the thing may not.
constexpr float kSpill = 0.25f;

struct Stand {
  const char* name;
  std::vector<std::string> targets;
};

// Each floor's stands in the order a right turn visits them: the car's four from "centerN", then the
// room's four from "roomN". "@" stands for the floor's own label ("1F" to "5F").
const std::vector<Stand> kCar = {
    {"centerN", {"@"}},
    {"centerE", {"ElevatorButtonsPlate", "Push25Box", "CardReaderBox"}},
    {"centerS", {"CarShelfBoard"}},
    {"centerW", {"CarNoticeBoard"}},
};
const std::map<int, std::vector<Stand>> kRooms = {
    {1,
     {{"roomN", {"IronBoxTable"}},
      {"roomE", {"Washstand", "WashMirror"}},
      {"roomS", {"@", "SideBenchSpot", "BuilderCornerSpot"}},
      {"roomW", {"ShapeShelf", "PorterChestSpot"}}}},
    {2,
     {{"roomN", {"BenchZoom", "DeskZoom"}},
      {"roomE", {"BigClockZoom", "CalendarZoom"}},
      {"roomS", {"@"}},
      {"roomW", {"O2ClockZoom", "LampWallZoom", "PlanterZoom", "PosterZoom"}}}},
    {3,
     {{"roomN", {"F3CabinetSpot", "F3VendingSpot"}},
      {"roomE", {"F3CounterSpot", "F3BalloonSpot"}},
      {"roomS", {"@"}},
      {"roomW", {"F3DeskSpot", "F3ToolBoxSpot"}}}},
    {4,
     {{"roomN", {"PictureSpot", "LockerSpot"}},
      {"roomE", {"CupboardSpot", "ShutterLockSpot"}},
      {"roomS", {"@"}},
      {"roomW", {"NicheSpot", "BackWindow"}}}},
    {5,
     {{"roomN", {"Bookshelf", "HoleZoom"}},
      {"roomE", {"Push9PosterSpot", "N2Hint", "Push9Table"}},
      {"roomS", {"@", "SliderSpot", "LadderSpot"}},
      {"roomW", {"IceBoxStand", "CardboardSpot", "LockersSpot"}}}},
};

class RoomViewFraming : public ContentFixture {
 protected:
  // What keeps one stand from being well framed, each problem on a line of its own.
  void checkStand(std::ostream& problems, int floor, const Stand& stand) {
    const Camera& camera = *named("Main Camera").getComponent<Camera>();
    const std::string where = std::to_string(floor) + "F " + stand.name;
    const std::vector<Rect> controls = shownControls(*w);
    const Rect screen = camera.pixelRect();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (std::string target : stand.targets) {
      if (target == "@") target = std::to_string(floor) + "F";
      const GameObject& o = named(target);
      reportThumbProblems(problems, camera, where, o, target, controls);
      const auto* box = o.getComponent<BoxCollider>();
      const auto area = screenRectOfBox(camera, o, box->center, box->size);
      const float beyond = std::max(0.0f, screen.x - area->x) +
                           std::max(0.0f, area->x + area->width - screen.x - screen.width);
      if (beyond > kSpill * area->width)
        problems << "\n  " << target << " in " << where << " cut by the screen's side (" << area->x << ".."
                 << area->x + area->width << ")";
      x0 = std::min(x0, area->x), y0 = std::min(y0, area->y);
      x1 = std::max(x1, area->x + area->width), y1 = std::max(y1, area->y + area->height);
    }
    const float across = std::min(x1, screen.x + screen.width) - std::max(x0, screen.x);
    const float up = std::min(y1, screen.y + screen.height) - std::max(y0, screen.y);
    if (across < kFillShare * screen.width && up < kFillShare * screen.height)
      problems << "\n  " << where << ": its things cover " << across / screen.width * 100
               << " % of the width, " << up / screen.height * 100 << " % of the height";
  }

  // A fresh start on `floor` in the car facing the doors, with the doorway open.
  void startOn(int floor) {
    w.save().floorNumber = floor;
    if (floor == 1) *flag("C_SetKeyCard") = true;
    if (floor == 4) raise(std::vector<const char*>{"C_Number", "C_Number3"});
    loadMainScene();
  }
};

TEST_F(RoomViewFraming, EveryStandIsFilledByWhatThereIsToTapAtItsWall) {
  std::ostringstream problems;
  for (int floor = 1; floor <= 5; ++floor) {
    SCOPED_TRACE(std::to_string(floor) + "F");
    startOn(floor);
    for (const Stand& stand : kCar) {
      checkStand(problems, floor, stand);
      turn("RightButton");
    }
    open(std::to_string(floor) + "F");  // through the doorway into the room, facing north
    for (const Stand& stand : kRooms.at(floor)) {
      checkStand(problems, floor, stand);
      turn("RightButton");
    }
  }
  EXPECT_TRUE(problems.str().empty()) << "stands not framed well:" << problems.str();
}

}  // namespace
}  // namespace ff::test
