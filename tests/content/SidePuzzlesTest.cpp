// The optional puzzles in the room of floor 1 on the real game scene, played through taps at screen
// points: the builder's colour panel can never open the floor-5 colour lock (they share a flag) before
// the position lock is open, and the porter's chest and the builder's note come back as a player left
// them after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Mesh.h"
#include "platform/Ui.h"
#include "shell/SoundKeys.h"

namespace ff::test {
namespace {

constexpr const char* kPanelCamera = "CameraBuilderPanel";

class SidePuzzles : public ContentFixture {
 protected:
  SidePuzzles() {
    openSettle = 0.3;
    backSettle = 0.3;
  }
  void start(std::initializer_list<const char*> flags) {
    raise(std::initializer_list<const char*>{"C_KeyCard", "C_SetKeyCard"});
    raise(flags);
    loadMainScene();
    open("1F");  // into the room, facing north
  }
  // Taps whatever shows at a dial's middle, as many times as the plate's stripe asks.
  void setDials() {
    const int taps[] = {1, 3, 2, 1};  // red, green, blue, red
    for (int i = 0; i < 4; ++i) {
      const Vec3 middle =
          named("BuilderDial" + std::to_string(i + 1)).getComponent<BoxCollider>()->worldCenter();
      for (int k = 0; k < taps[i]; ++k) {
        w.tapAt(onScreen(kPanelCamera, middle));
        w.frames(1);
      }
    }
    w.seconds(0.2);
  }
};

// The right colours entered while the shutter is down reach only the shutter: it rattles, and neither
// the dials nor the shared flag change. Once the position lock is open the same taps open the panel.
class BuildersPanel : public SidePuzzles, public ::testing::WithParamInterface<bool> {};

TEST_P(BuildersPanel, OpensOnlyOnceThePositionLockIs) {
  const bool positionOpen = GetParam();
  start(positionOpen ? std::initializer_list<const char*>{"C_Position"}
                     : std::initializer_list<const char*>{});
  turn("LeftButton", 2);
  open("BuilderCornerSpot");
  ASSERT_TRUE(showing(kPanelCamera));
  EXPECT_EQ(showing("BuilderShutter"), !positionOpen);
  const std::size_t rattles = played(sound::putting1);
  setDials();
  EXPECT_EQ(*flag("C_Color"), positionOpen);
  EXPECT_EQ(showing("BuilderPanel"), !positionOpen);
  EXPECT_TRUE(showing("BuilderNote"));  // behind the panel until the panel has gone
  if (!positionOpen) {
    EXPECT_GT(played(sound::putting1), rattles) << "a tap on the shutter rattles it";
    EXPECT_TRUE(
        sameColour(named("BuilderDial1").getComponent<MeshRenderer>()->materials[0]->color, {1, 1, 1, 1}));
  }
}

INSTANTIATE_TEST_SUITE_P(SidePuzzles, BuildersPanel, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                           return p.param ? "PositionOpen" : "PositionShut";
                         });

// With the floor-5 colour lock already open the panel is gone and the note shows from the start.
TEST_F(SidePuzzles, TheBuildersNoteShowsOnceTheColourCodeIsFound) {
  start({"C_Position", "C_Color"});
  EXPECT_FALSE(showing("BuilderPanel"));
  EXPECT_TRUE(showing("BuilderNote"));
}

// An unlocked chest keeps its padlock off after a restart; the first tap lifts the lid, the next looks
// inside, where the lamp is lit only while the look lasts.
TEST_F(SidePuzzles, AnUnlockedChestOpensOnTheFirstTapAfterARestart) {
  start({"C_PChest"});
  EXPECT_FALSE(showing("PorterLock"));
  turn("LeftButton");
  open("PorterChestSpot");
  ASSERT_TRUE(showing("CameraPorterChest"));
  const std::size_t lids = played(sound::putting1);
  open("PorterChest");
  EXPECT_EQ(played(sound::putting1), lids + 1);
  EXPECT_FALSE(showing("PorterChestGlow"));
  open("PorterChest");
  EXPECT_TRUE(showing("CameraPorterChestInside"));
  EXPECT_TRUE(showing("PorterChestGlow"));
  back();
  EXPECT_TRUE(showing("CameraPorterChest"));
  EXPECT_FALSE(showing("PorterChestGlow"));
}

// A box's lid that opens on a tap once the box is solved answers a tap before that with the refusal
// shake: a click and a jolt, and back to rest; the box stays shut.
struct LockedLid {
  const char* name;
  int floor;
  std::vector<const char*> spots;  // the zooms from the room's first stand to the lid's close-up
  const char* camera;
  const char* flag;
  float tapZ;  // where on the lid to tap, along its depth in its own space, clear of what stands on it
};

class LockedLids : public SidePuzzles, public ::testing::WithParamInterface<LockedLid> {};

TEST_P(LockedLids, ShakeAtATapBeforeTheirBoxIsSolved) {
  const LockedLid& c = GetParam();
  if (c.floor == 2)
    raise(std::initializer_list<const char*>{"C_Color2", "C_Towel", "C_Alcohol", "C_Paint", "C_Push25"});
  w.save().floorNumber = c.floor;
  raise(std::initializer_list<const char*>{"C_KeyCard", "C_SetKeyCard"});
  loadMainScene();
  open(std::to_string(c.floor) + "F");
  for (const char* spot : c.spots) open(spot);
  ASSERT_TRUE(showing(c.camera));
  GameObject& lid = named(c.name);
  const Vec3 rest = lid.localPosition();
  const std::size_t clicks = played(sound::putting1);
  w.tapAt(onScreen(c.camera, lid.transformPoint(Vec3(0.0f, 0.0f, c.tapZ))));
  w.frames(1);
  EXPECT_EQ(played(sound::putting1), clicks + 1);
  EXPECT_GT(lid.localPosition().y, rest.y);
  w.seconds(0.2);
  EXPECT_NEAR(lid.localPosition().y, rest.y, 1e-4f);
  EXPECT_FALSE(*flag(c.flag));
}

INSTANTIATE_TEST_SUITE_P(
    SidePuzzles, LockedLids,
    ::testing::Values(
        LockedLid{"IronBoxLid", 1, {"IronBoxTable"}, "CameraIronBox", "C_Color2", -0.5f},
        LockedLid{"PushBoxLid", 2, {"BenchZoom", "PushBoxBody"}, "CameraPushBox", "C_Push", -0.93f},
        LockedLid{"NumberBoxLid", 2, {"DeskZoom", "NumberBoxBody"}, "CameraNumberBox", "C_NumberF", -0.5f}),
    [](const ::testing::TestParamInfo<LockedLid>& p) { return std::string(p.param.name); });

// Every tap target here takes a thumb in the close-up that shows it, and its centre is clear of the
// on-screen controls, which would take the tap instead: on the 9:16 screen and on a taller phone.
class SideScreens : public SidePuzzles, public ::testing::WithParamInterface<Vec2> {};

INSTANTIATE_TEST_SUITE_P(SidePuzzles, SideScreens, ::testing::Values(Vec2{1080, 1920}, Vec2{1080, 2400}));

TEST_P(SideScreens, CloseUpTargetsFitAThumbAndStayClearOfTheControls) {
  w->device().setScreenSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
  start({"C_Position"});
  const std::vector<Rect> controls = shownControls(*w);
  ASSERT_FALSE(controls.empty());
  std::ostringstream problems;
  const auto look = [&](const char* spot, const std::string& cameraName,
                        std::initializer_list<const char*> targets) {
    open(spot);
    if (!showing(cameraName)) throw std::runtime_error(std::string(spot) + " does not open " + cameraName);
    const Camera* camera = named(cameraName).getComponent<Camera>();
    for (const char* target : targets) {
      test::reportThumbProblems(problems, *camera, cameraName, named(target), target, controls);
    }
  };
  turn("LeftButton", 2);
  look("SideBenchSpot", "CameraGuestBook", {"GuestBook"});
  back();
  look("BuilderCornerSpot", kPanelCamera,
       {"BuilderPlateDust", "BuilderDial1", "BuilderDial2", "BuilderDial3", "BuilderDial4"});
  back();
  turn("RightButton");
  look("PorterChestSpot", "CameraPorterChest", {"PorterChest"});
  EXPECT_EQ(problems.str(), "");
}

}  // namespace
}  // namespace ff::test
