/*
 * Drives the dial locks by tapping one dial and reads the outcome from the save flags, the
 * recorded sounds and the moved or recoloured objects. A test takes a row of elevenLocks, loads
 * the objects lockObjects builds from it, then taps "Dial" as often as the row says. Tests that
 * walk through a dial's display give the panel an answer the dial cannot show, such as 99, so the
 * lock stays open and keeps taking taps. Loops over several locks call freshWorld for each one, so
 * flags and sound counts from one lock do not reach the next.
 */
#include <string>
#include <vector>

#include "DialLockCases.h"
#include "shell/SoundKeys.h"

namespace ff::locktest {
namespace {

class DialLockTest : public LockSceneTest {
 protected:
  // Taps one at a time, so the dial steps and the panel compares its row after each tap, not just
  // after the last. A times of 0 does nothing.
  void tapDial(int times) {
    for (int i = 0; i < times; ++i) w().tap("Dial");
  }
  // Writes the row's clue flags straight into the live save through member pointers. A gated lock
  // ignores the right value until these are set; a row with no clues leaves the save untouched.
  void setClues(const LockCase& c) {
    for (auto clue : c.clues) w().save().*clue = true;
  }
};

// Stopping one tap short proves that the value before the answer does not solve the lock: a digit
// dial shows 2 there, and its answer is 3.
TEST_F(DialLockTest, EachLockSolvesOnceOnTheRightValueWithItsDialsOffBeforeTheReward) {
  for (const LockCase& c : elevenLocks()) {
    SCOPED_TRACE(c.panelClass);
    freshWorld();
    setClues(c);
    load(lockObjects(c));

    tapDial(c.taps - 1);
    EXPECT_FALSE(w().save().*c.flagMember);
    EXPECT_EQ(played(sound::clear), 0u);

    tapDial(1);
    EXPECT_TRUE(w().save().*c.flagMember);
    EXPECT_TRUE(savedFlag(c.flag));
    EXPECT_EQ(played(sound::clear), 1u);
    EXPECT_FALSE(colliderOn("Dial"));

    // Even a dial that could still be turned never solves the lock a second time.
    component<Collider>("Dial").setEnabled(true);
    // A full cycle ends on the answer again, so a panel without a solved check would play the
    // clear sound a second time. The wait then lets delayed reward steps run before the count is
    // read.
    tapDial(c.cycle);
    w().seconds(5);
    EXPECT_EQ(played(sound::clear), 1u);
  }
}

TEST_F(DialLockTest, AClueGatedLockSolvesOnlyAtADialStepAfterItsClueIsFound) {
  // The notEnough flags are in the save from the start and must leave the lock shut. The enough
  // flags are added to them later, not put in their place.
  struct Gate {
    std::size_t lock;
    std::vector<bool SaveData::*> notEnough;
    std::vector<bool SaveData::*> enough;
  };
  // The bare 3 is the index of kNumberBlackLight. The ice box appears twice: once completing its
  // pair of clues, and once with A_Number2 taking the place of C_N2Hint. The shutter likewise
  // opens with either C_N3Hint or A_Number3.
  const std::vector<Gate> gates{
      {kNumberBlockade, {}, {&SaveData::C_Blockade}},
      {3,
       {&SaveData::C_SetBattery1, &SaveData::C_SetBattery2, &SaveData::C_SetCalendar},
       {&SaveData::C_BlackLightOn}},
      {kNumberIceBox, {&SaveData::C_N2Hint}, {&SaveData::C_N2HintBook}},
      {kNumberIceBox, {&SaveData::C_N2HintBook}, {&SaveData::A_Number2}},
      {kNumberShutter, {}, {&SaveData::C_N3Hint}},
      {kNumberShutter, {}, {&SaveData::A_Number3}},
      {kLetter, {}, {&SaveData::C_CIHint}},
  };
  const auto locks = elevenLocks();
  for (const Gate& g : gates) {
    const LockCase& c = locks[g.lock];
    SCOPED_TRACE(c.panelClass);
    freshWorld();
    for (auto clue : g.notEnough) w().save().*clue = true;
    load(lockObjects(c));

    tapDial(c.taps);
    EXPECT_FALSE(w().save().*c.flagMember) << "the right value without the clue";
    for (auto clue : g.enough) w().save().*clue = true;
    // The dial already shows the answer, so the match must be left and reached again. For a digit
    // lock, nine taps go from 3 up through 9 and 0 to 2, and the tenth returns to 3.
    tapDial(c.cycle - 1);
    EXPECT_FALSE(w().save().*c.flagMember) << "the clue alone solves nothing";
    tapDial(1);
    EXPECT_TRUE(w().save().*c.flagMember) << "back on the right value after the clue";
    EXPECT_EQ(played(sound::clear), 1u);
  }
}

TEST_F(DialLockTest, ARowMatchesOnlyWhenEveryDialShowsItsEntry) {
  // Two dials; the second stays on 0. The answer's second entry decides.
  const LockCase c = elevenLocks()[kColour5];
  // The untouched second dial stays at 0, so the answer {2, 0} matches after two taps on the first
  // dial and {2, 1} does not.
  for (int second : {0, 1}) {
    SCOPED_TRACE(second);
    freshWorld();
    json objects = lockObjects(c, {{"correctAnswer", {2, second}}, {"colorDials", {"Dial", "Dial2"}}});
    // The second dial is a copy of the first, so its references must be redirected. Component 2 is
    // the dial script and component 3 holds the tap binding; left as they were, the copy would
    // recolour "Dial" and its taps would turn "Dial".
    json dial2 = objects[0];
    dial2["name"] = "Dial2";
    dial2["position"] = {2, 0, 5};
    dial2["components"][2]["material"] = "Dial2";
    dial2["components"][2]["Collider"] = "Dial2";
    dial2["components"][3]["onClick"][0]["target"] = "Dial2";
    objects.push_back(dial2);
    load(objects);
    tapDial(2);
    EXPECT_EQ(w().save().C_Color, second == 0);
  }
}

TEST_F(DialLockTest, ColourDialsRunThroughTheirColoursAndBackToWhite) {
  const Color white{1, 1, 1, 1}, red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1}, magenta{1, 0, 1, 1};
  struct Case {
    std::size_t lock;
    std::vector<Color> afterEachTap;
  };
  const auto locks = elevenLocks();
  // Each list is one entry longer than the lock's cycle, so its last colour proves the wrap: five
  // colours need six taps to show red again.
  for (const Case& k : std::vector<Case>{{kColour5, {red, blue, green, magenta, white, red}},
                                         {kColour4, {red, blue, green, white, red}},
                                         {kPolledColour, {red, blue, green, white, red}}}) {
    const LockCase& c = locks[k.lock];
    SCOPED_TRACE(c.dialClass);
    freshWorld();
    load(lockObjects(c, {{"correctAnswer", {99}}}));
    // Held by reference so that each comparison in the loop reads the current colour, not a copy
    // taken before the first tap.
    const Material& m = *component<MeshRenderer>("Dial").material(0);
    EXPECT_EQ(m.color, white) << "the scene's grey gives way to white when the dial is created";
    for (const Color& expected : k.afterEachTap) {
      tapDial(1);
      EXPECT_EQ(m.color, expected);
    }
    EXPECT_EQ(played(sound::PButton), k.afterEachTap.size());
    EXPECT_EQ(last(sound::PButton)->pitch, 1.0f);
  }
}

TEST_F(DialLockTest, NumberDialsCountUpToNineAndWrapToZero) {
  const auto locks = elevenLocks();
  for (std::size_t lock : std::vector<std::size_t>{kNumberBlockade, kNumberBlackLight, kNumberIceBox,
                                                   kNumberShutter, kPolledNumber}) {
    const LockCase& c = locks[lock];
    SCOPED_TRACE(c.dialClass);
    freshWorld();
    load(lockObjects(c, {{"correctAnswer", {99}}}));
    std::string seen;
    // Eleven taps from 0 pass 9, wrap to 0 and go one further to 1, which shows that counting
    // resumes after the wrap.
    for (int i = 0; i < 11; ++i) {
      tapDial(1);
      seen += component<TextMesh>("Dial").text();
    }
    EXPECT_EQ(seen, "12345678901");
  }
}

TEST_F(DialLockTest, TheLetterDialCyclesItsEightLettersAndLeavesAnyOtherTextAlone) {
  const LockCase c = elevenLocks()[kLetter];
  // "?" is not among the dial's letters, so the lock cannot solve and switch the dial off during
  // the nine taps. Those start from A, return to it on the eighth and reach D again on the ninth.
  load(lockObjects(c, {{"answer", {"?"}}}));
  std::string seen;
  for (int i = 0; i < 9; ++i) {
    tapDial(1);
    seen += component<TextMesh>("Dial").text();
  }
  EXPECT_EQ(seen, "DEIOTXZAD");
  EXPECT_EQ(played(sound::PButton), 0u) << "the letter dial turns silently";

  // Q is outside the cycle, so the dial finds no next letter and must keep the text instead of
  // falling back to a first one.
  component<TextMesh>("Dial").setText("Q");
  tapDial(3);
  EXPECT_EQ(component<TextMesh>("Dial").text(), "Q");
}

TEST_F(DialLockTest, ThePositionDialMovesItsSliderThroughThreeStopsAndClicksOnEveryTap) {
  const LockCase c = elevenLocks()[kPosition];
  load(lockObjects(c, {{"correctAnswer", {99}}}));
  const GameObject& slider = find("Slider");
  std::vector<float> xs;
  // The stops lie at x 0, 1 and 2, matching their indices. From index 1 the taps give 2, 0, 1 and
  // 2, which is why the table needs two taps to reach the answer 0.
  for (int i = 0; i < 4; ++i) {
    tapDial(1);
    xs.push_back(slider.localPosition().x);
  }
  EXPECT_EQ(xs, (std::vector<float>{2, 0, 1, 2})) << "the default start 1 goes to the third stop first";
  EXPECT_EQ(played(sound::PButton), 4u);
}

TEST_F(DialLockTest, APositionDialOffItsStopsNeverMovesButStillClicks) {
  const LockCase c = elevenLocks()[kPosition];
  load(lockObjects(c, {{"correctAnswer", {99}}}, {{"number", 7}}));
  // The slider is parked at a point that is none of the stops, so a move to any of them would
  // show. Three taps cover a whole cycle.
  find("Slider").setLocalPosition({5, 5, 5});
  tapDial(3);
  EXPECT_EQ(find("Slider").localPosition(), Vec3(5, 5, 5));
  EXPECT_EQ(played(sound::PButton), 3u);
}

TEST_F(DialLockTest, TheClockHandTurnsThroughTheOddHours) {
  const LockCase c = elevenLocks()[kClockHand];
  load(lockObjects(c, {{"correctAnswer", {99}}}));
  // The hand starts at 1 and skips the even hours. An hour is 30 degrees, so 3 gives 90 and 11
  // gives 330, and the sixth tap comes back to 1 at 30.
  for (float hour : {3, 5, 7, 9, 11, 1}) {
    tapDial(1);
    EXPECT_TRUE(turnedTo("Hand", {90, 0, 30 * hour})) << hour;
  }
  EXPECT_EQ(played(sound::turning_a_lock2), 6u);
  EXPECT_FLOAT_EQ(last(sound::turning_a_lock2)->pitch, 1.5f);
  EXPECT_FLOAT_EQ(last(sound::turning_a_lock2)->startVolume, 0.8f);
}

TEST_F(DialLockTest, AClockHandOnAnEvenHourNeverTurnsYetEachTapRunsTheCheck) {
  const LockCase c = elevenLocks()[kClockHand];
  // Start value and answer are both 2, so the lock can solve only if the tap runs the check
  // without a step. The missing sound and the unturned hand show that no step took place.
  load(lockObjects(c, {{"correctAnswer", {2}}}, {{"rot", 2}}));
  tapDial(1);
  EXPECT_EQ(played(sound::turning_a_lock2), 0u);
  EXPECT_EQ(find("Hand").localEulerAngles(), Vec3(0.0f));
  EXPECT_TRUE(w().save().C_Rotation);
}

TEST_F(DialLockTest, WhileTheCloseUpIsClosedEachDialReactsAsItsKindDoes) {
  struct Case {
    std::size_t lock;
    bool steps;   // the dial steps, and runs the check
    bool sounds;  // its click plays
  };
  const auto locks = elevenLocks();
  // The two polled locks are left out because they switch their dial's collider off instead, which
  // the next test covers.
  for (const Case& k : std::vector<Case>{{kColour5, false, false},
                                         {kColour4, false, false},
                                         {kNumberBlockade, true, false},
                                         {kNumberBlackLight, true, false},
                                         {kNumberIceBox, true, false},
                                         {kNumberShutter, true, false},
                                         {kLetter, false, false},
                                         {kPosition, true, true},
                                         {kClockHand, false, false}}) {
    const LockCase& c = locks[k.lock];
    SCOPED_TRACE(c.dialClass);
    freshWorld();
    for (auto clue : c.clues) w().save().*clue = true;
    load(lockObjects(c));
    showCloseUp(false);
    tapDial(c.taps);
    // One flag covers both halves of the steps column: it is set only if the dial reached the
    // answer and the panel compared it.
    EXPECT_EQ(w().save().*c.flagMember, k.steps) << "the steps reach the answer and the check runs";
    EXPECT_EQ(played(sound::PButton), k.sounds ? static_cast<std::size_t>(c.taps) : 0u);
  }
}

TEST_F(DialLockTest, APolledDialTakesTapsOnlyWhileItsCloseUpShowsAndTheLockIsOpen) {
  const auto locks = elevenLocks();
  for (std::size_t lock : std::vector<std::size_t>{kPolledColour, kPolledNumber}) {
    const LockCase& c = locks[lock];
    SCOPED_TRACE(c.dialClass);
    freshWorld();
    load(lockObjects(c));
    EXPECT_TRUE(colliderOn("Dial"));
    showCloseUp(false);
    // The panel sets the collider from its frame update, so a change of the close-up needs a frame
    // before it shows on the dial.
    w().frames(1);
    EXPECT_FALSE(colliderOn("Dial"));
    tapDial(c.taps);
    EXPECT_FALSE(w().save().*c.flagMember) << "a closed close-up's dial cannot be reached";
    showCloseUp(true);
    w().frames(1);
    // This run starts from the untouched start value. Had the taps under the closed close-up
    // counted, the colour dial would now go from 2 round to 0 and end off its answer.
    tapDial(c.taps);
    EXPECT_TRUE(w().save().*c.flagMember);
    w().frames(1);
    EXPECT_FALSE(colliderOn("Dial"));
  }
}

TEST_F(DialLockTest, SolvedPolledPanelsSlideAwayOverThreeSeconds) {
  const auto locks = elevenLocks();
  struct Case {
    std::size_t lock;
    Vec3 to;
  };
  for (const Case& k : std::vector<Case>{{kPolledColour, {3, 1.25f, 3}}, {kPolledNumber, {0, 1, 3}}}) {
    const LockCase& c = locks[k.lock];
    SCOPED_TRACE(c.panelClass);
    freshWorld();
    load(lockObjects(c));
    tapDial(c.taps);
    // Halfway through the slide the panel must still be short of its target, which rules out a
    // jump. The second wait brings the total to 3.1 seconds, just past the end.
    w().seconds(1.5);
    EXPECT_NE(find("Panel").position(), k.to);
    w().seconds(1.6);
    EXPECT_LT(glm::distance(find("Panel").position(), k.to), 1e-4f);
  }
}

}  // namespace
}  // namespace ff::locktest
