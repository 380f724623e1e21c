/*
 * Plays a clock puzzle by tapping its two arrows and reads back the step number, the save flags,
 * the sounds and the angle of the face. loadClock builds the scene, turn taps one arrow and waits
 * for the face to stop, and turns plays a whole string of R and L. The waiting matters because the
 * arrows are hidden while the face moves, so a tap sent too early finds no arrow. Save flags that
 * should count at load must be set before loadClock.
 */
#include <string>

#include "DeviceScene.h"
#include "puzzles/Order2.h"
#include "shell/SoundKeys.h"

namespace ff::devicetest {
namespace {

// Seconds allowed for one full turn of the face; the waits add 0.05 so that they end just after
// it.
constexpr double kTurn = 1.0;

class ClockFaceTest : public DeviceSceneTest {
 protected:
  // Order2 and SwitchObject sit on the same object: the first takes the arrows' calls, and the
  // second has the two models, of which ClockB starts inactive.
  void loadClock() {
    load(scene({hubObjects(), R"({"name": "ClockCloseUp", "components": [{"type": "Camera"}]})",
                R"({"name": "Clock", "components": [
                    {"type": "Order2", "subCamera": "ClockCloseUp", "rotObject": "Clock/Face",
                     "rightArrow": "RightArrow", "leftArrow": "LeftArrow"},
                    {"type": "SwitchObject", "subCamera": "ClockCloseUp", "A": "Clock/ClockA", "B": "Clock/ClockB"}],
                   "children": [{"name": "Face", "position": [0, 0, 7]}, {"name": "ClockA"},
                                {"name": "ClockB", "active": false}]})",
                tapPart("RightArrow", 1, 0, {{"Clock", "Order2.Right"}}),
                tapPart("LeftArrow", -1, 0, {{"Clock", "Order2.Left"}})}));
    setBackButton(true);  // as inside a close-up
  }
  Order2& clock() { return behaviour<Order2>("Clock"); }
  // Taps the arrow and lets the face finish its turn.
  void turn(char arrow) {
    w.tap(arrow == 'R' ? "RightArrow" : "LeftArrow");
    w.seconds(kTurn + 0.05);
  }
  void turns(const std::string& arrows) {
    for (char a : arrows) turn(a);
  }
};

TEST_F(ClockFaceTest, TurnsWalkTheOrderAndTheLastLeftTurnChecksTheClue) {
  loadClock();
  struct Case {
    const char* arrows;
    bool clue;
    int num;
    bool solved;
  };
  // The order is R, R, L, L, R and a closing L. Each of the first five right steps adds one to num
  // and a wrong turn sets it to 0, so RRL gives 3 and RRLLL gives 0. A wrong turn does not count
  // as a new first step either: RRR ends at 0, not 1. The closing L solves only with the clue and
  // leaves num at 5.
  const Case cases[] = {
      {"RRLLRR", true, 0, false},   {"RRLLRL", false, 5, false},
      {"RRLLRLL", false, 5, false},  // without the clue, further left turns stay at the last step
      {"R", true, 1, false},        {"RL", true, 0, false},
      {"RRR", true, 0, false},      {"RRL", true, 3, false},
      {"RRLLL", true, 0, false},    {"RRLLR", true, 5, false},
      {"L", true, 0, false},        {"RRLLRLR", false, 0, false},
      {"RRLLRL", true, 5, true},  // last: a solved clock keeps its arrows hidden
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.arrows) + (c.clue ? " with the clue" : " without the clue"));
    // The scene is loaded once for all cases, so whatever one case leaves behind has to be reset
    // here, or the next would start in the middle of the order.
    clock().num = 0;
    w.save().C_Order2 = false;
    w.save().O2Hint = c.clue;
    w.sounds().clear();
    turns(c.arrows);
    EXPECT_EQ(clock().num, c.num);
    EXPECT_EQ(w.save().C_Order2, c.solved);
    EXPECT_EQ(played(sound::clear), c.solved ? 1u : 0u);
    // The tick is played for every turn, right or wrong, while the clear sound belongs to the
    // solving turn alone.
    EXPECT_EQ(played(sound::Clock), std::string(c.arrows).size());
  }
}

TEST_F(ClockFaceTest, TheClueFoundLaterLetsTheNextLeftTurnSolve) {
  loadClock();
  // Without the clue the closing turn leaves the order at its last step, so one more left turn is
  // enough later and the whole order need not be repeated.
  turns("RRLLRL");
  ASSERT_EQ(clock().num, 5);
  EXPECT_FALSE(w.save().C_Order2);
  w.save().H_Order2 = true;  // the hint unlocked counts as the clue
  turn('L');
  EXPECT_TRUE(w.save().C_Order2);
}

TEST_F(ClockFaceTest, AFullTurnHidesTheArrowsAndHoldsTheBackButton) {
  loadClock();
  // The point is taken while the arrow can still be tapped, for use after it has been hidden.
  const auto arrowPoint = w->eventSystem().tapPointFor(object("RightArrow"));
  ASSERT_TRUE(arrowPoint.has_value());
  w.tap("RightArrow");
  const RecordedSound* tick = w.sounds().last(sound::Clock);
  ASSERT_NE(tick, nullptr);
  EXPECT_FLOAT_EQ(tick->pitch, 4.1f);
  EXPECT_NEAR(tick->startVolume, 0.4f * w->audio().effectsBaseVolume(), 1e-4f);
  EXPECT_TRUE(hidden("RightArrow"));
  EXPECT_TRUE(hidden("LeftArrow"));
  EXPECT_FALSE(backButtonOn());
  EXPECT_EQ(clock().num, 1) << "the order moves at the tap";
  w.frames(8);  // about a quarter of the turn
  // Angles read back from 0 to 360, so a quarter turn clockwise, -90, shows as about 270. The
  // range is wide because eight frames are only roughly a quarter.
  const float quarterRight = object("Clock/Face").localEulerAngles().z;
  EXPECT_TRUE(quarterRight > 240.0f && quarterRight < 290.0f)
      << "a right turn goes clockwise: " << quarterRight;
  w.tapAt(*arrowPoint);  // where the arrow was: nothing there to tap
  EXPECT_EQ(clock().num, 1);
  // Together with the frames already run, this takes the turn past its end.
  w.seconds(0.75);
  EXPECT_FALSE(hidden("RightArrow"));
  EXPECT_FALSE(hidden("LeftArrow"));
  EXPECT_TRUE(backButtonOn());
  const float z = object("Clock/Face").localEulerAngles().z;
  // A finished full turn may read as just above 0 or just below 360.
  EXPECT_TRUE(z < 0.01f || z > 359.99f) << z;

  w.tap("LeftArrow");
  w.frames(8);
  const float quarterLeft = object("Clock/Face").localEulerAngles().z;
  EXPECT_TRUE(quarterLeft > 70.0f && quarterLeft < 120.0f)
      << "a left turn goes the other way: " << quarterLeft;
}

TEST_F(ClockFaceTest, TheSolvedClockSwapsToItsSecondModelASecondLater) {
  w.save().O2Hint = true;
  loadClock();
  turns("RRLLR");
  // Tapped directly and not through turn, so that the state can be read before the face has
  // stopped.
  w.tap("LeftArrow");
  EXPECT_FALSE(w.save().C_Order2) << "the last turn has to finish first";
  w.seconds(kTurn + 0.05);
  ASSERT_TRUE(w.save().C_Order2);
  // Solving also writes the save file, so progress does not depend on a later save.
  EXPECT_TRUE(w.files.exists("/data/SaveData"));
  EXPECT_TRUE(hidden("RightArrow"));
  EXPECT_TRUE(hidden("LeftArrow"));
  EXPECT_FALSE(backButtonOn());
  // The swap comes after the solve: for now the first model is still shown and the back button is
  // still off, and both change within the next second.
  EXPECT_TRUE(object("Clock/ClockA").activeSelf());
  w.seconds(1.0);
  const RecordedSound* swap = w.sounds().last(sound::putting_a_CD_case1);
  ASSERT_NE(swap, nullptr);
  EXPECT_FLOAT_EQ(swap->pitch, 0.8f);
  EXPECT_FALSE(object("Clock/ClockA").activeSelf());
  EXPECT_TRUE(object("Clock/ClockB").activeSelf());
  EXPECT_TRUE(backButtonOn());
  EXPECT_TRUE(hidden("RightArrow")) << "until the next scene load";
}

TEST_F(ClockFaceTest, ASolvedClockLoadsSwapped) {
  // Set before the load, so the swap must already be done after the scene's first frame, without
  // the delay seen when solving.
  w.save().C_Order2 = true;
  loadClock();
  EXPECT_FALSE(object("Clock/ClockA").activeSelf());
  EXPECT_TRUE(object("Clock/ClockB").activeSelf());
}

}  // namespace
}  // namespace ff::devicetest
