#include <cmath>
#include <vector>

#include "DeviceScene.h"
#include "platform/Tween.h"
#include "puzzles/Tablet.h"

namespace ff::devicetest {
namespace {

constexpr double kCycle = 9.49;
constexpr double kLeadIn = 0.5;
// When each group of three turns starts within a cycle, and which way it turns.
constexpr double kGroupStarts[] = {0.0, 1.29, 2.58, 3.87, 5.16, 6.45};
constexpr int kGroupDirections[] = {+1, +1, -1, -1, +1, -1};

class TabletTest : public DeviceSceneTest {
 protected:
  void loadTablet(bool active = true) {
    load(scene({hubObjects(),
                std::string(R"({"name": "Tablet", "active": )") + (active ? "true" : "false") +
                    R"(, "components": [{"type": "Tablet", "obj": ["Tablet/P0", "Tablet/P1", "Tablet/P2"],
                    "arc": ["Tablet/A0", "Tablet/A1", "Tablet/A2"]}],
                    "children": [{"name": "P0"}, {"name": "P1"}, {"name": "P2"},
                    {"name": "A0", "active": false}, {"name": "A1", "active": false},
                    {"name": "A2", "active": false}]})"}));
  }
  // Steps the clock at `frameRate` for `seconds`, noting when each new turn starts.
  std::vector<double> turnStarts(double seconds, double frameRate) {
    std::vector<double> starts;
    std::size_t running = w->tweens().activeCount();
    const double end = w->time() + seconds;
    while (w->time() < end) {
      w->step(1.0 / frameRate);
      const std::size_t now = w->tweens().activeCount();
      for (std::size_t k = running; k < now; ++k) starts.push_back(w->time());
      running = now;
    }
    return starts;
  }
};

TEST_F(TabletTest, ShowingTheTabletRecordsTheClue) {
  loadTablet(false);
  EXPECT_FALSE(w.save().O2Hint);
  object("Tablet").setActive(true);
  EXPECT_TRUE(w.save().O2Hint);
  EXPECT_TRUE(w.files.exists("/data/SaveData"));
}

TEST_F(TabletTest, EveryTurnStartsOnTimeCycleAfterCycle) {
  constexpr double kFrameRate = 200.0;  // fine enough to tell turns 0.02 s apart
  loadTablet();
  const double shown = w->time() - 1.0 / 30.0;  // the tablet woke up one frame ago
  const std::vector<double> starts = turnStarts(kLeadIn + 4 * kCycle - 1.0, kFrameRate);
  ASSERT_EQ(starts.size(), 4u * 18u) << "six groups of three turns per cycle";
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const std::size_t cycle = i / 18, group = (i % 18) / 3, piece = i % 3;
    const double planned = shown + kLeadIn + static_cast<double>(cycle) * kCycle + kGroupStarts[group] +
                           0.02 * static_cast<double>(piece);
    EXPECT_GE(starts[i], planned - 1e-6) << "turn " << i;
    EXPECT_LT(starts[i], planned + 1.0 / kFrameRate + 1e-6) << "turn " << i;
  }
}

// The turn arrow round each dial shows while its piece turns, drawn as it is for a right turn and
// mirrored for a left one, and goes when the turn ends.
TEST_F(TabletTest, EachGroupTurnsAllThreePiecesAFullTurnTheSameWay) {
  loadTablet();
  const double shown = w->time();
  for (int cycle : {0, 3}) {  // at 30 frames a second, no drift builds up over the cycles
    for (int group = 0; group < 6; ++group) {
      const double groupStart = shown + kLeadIn + cycle * kCycle + kGroupStarts[group];
      // Half a second into the group every piece is well into its eased turn, none past half of it.
      while (w->time() < groupStart + 0.5) w.frames(1);
      for (const char* piece : {"Tablet/P0", "Tablet/P1", "Tablet/P2"}) {
        const float z = object(piece).localEulerAngles().z;
        SCOPED_TRACE(testing::Message() << piece << " cycle " << cycle << " group " << group << " at " << z);
        if (kGroupDirections[group] > 0)
          EXPECT_TRUE(z > 5.0f && z < 175.0f);
        else
          EXPECT_TRUE(z > 185.0f && z < 355.0f);
      }
      for (const char* arc : {"Tablet/A0", "Tablet/A1", "Tablet/A2"}) {
        EXPECT_TRUE(object(arc).activeSelf()) << arc;
        EXPECT_EQ(object(arc).localScale().x, static_cast<float>(kGroupDirections[group])) << arc;
      }
      while (w->time() < groupStart + 1.28) w.frames(1);
      for (const char* piece : {"Tablet/P0", "Tablet/P1", "Tablet/P2"}) {
        const float z = object(piece).localEulerAngles().z;
        EXPECT_TRUE(z < 0.05f || z > 359.95f) << piece << " back at rest after its full turn: " << z;
      }
      // In the pause at the end of the cycle no arrow shows (a new turn shows its own at once).
      if (group == 5) {
        for (const char* arc : {"Tablet/A0", "Tablet/A1", "Tablet/A2"})
          EXPECT_FALSE(object(arc).activeSelf()) << arc << " after the turn";
      }
    }
  }
}

TEST_F(TabletTest, HidingTheTabletEndsTheCycleForGood) {
  loadTablet();
  w.seconds(3.0);
  object("Tablet").setActive(false);
  w.seconds(1.5);  // running turns finish
  object("Tablet").setActive(true);
  EXPECT_TRUE(turnStarts(2 * kCycle, 30.0).empty());
}

}  // namespace
}  // namespace ff::devicetest
