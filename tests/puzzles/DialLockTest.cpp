#include <string>
#include <vector>

#include "LockScene.h"
#include "exploration/SwitchObject.h"
#include "shell/SoundKeys.h"

namespace ff::locktest {
namespace {

// One dial lock with a single dial "Dial" bound to its tap operation, and its panel "Panel".
struct LockCase {
  const char* dialClass;
  const char* panelClass;
  const char* op;
  json dialComponents;   // the display the dial drives
  json dialFields;       // besides its close-up and its panel
  const char* panelRef;  // the dial's field for its panel; empty for the polled locks
  json panelFields;
  int taps;  // from the start value to the answer
  const char* flag;
  bool SaveData::*flagMember;
  std::vector<bool SaveData::*> clues;
  int cycle;  // taps that bring the dial round to the same value
};

const json kColourDisplay = json::array({{{"type", "MeshRenderer"}, {"color", {0.5, 0.5, 0.5, 1}}}});
const json kDigitDisplay = json::array({{{"type", "TextMesh"}, {"text", "0"}}});

std::vector<LockCase> elevenLocks() {
  const json colour = {{"material", "Dial"}, {"Collider", "Dial"}};
  const json digit = {{"numberText", "Dial"}, {"Collider", "Dial"}};
  const json colourPanel = {
      {"correctAnswer", {2}}, {"colorDials", {"Dial"}}, {"subcamera", "CloseUpShowing"}};
  const json digitPanel = {
      {"correctAnswer", {3}}, {"numberDials", {"Dial"}}, {"subcamera", "CloseUpShowing"}};
  return {
      {"BoxFormCDial",
       "BoxFormCPanel",
       "ChangeColor",
       kColourDisplay,
       colour,
       "Panel",
       colourPanel,
       2,
       "C_Color",
       &SaveData::C_Color,
       {},
       5},
      {"BoxFormCDial2",
       "BoxFormCPanel2",
       "ChangeColor",
       kColourDisplay,
       colour,
       "Panel",
       colourPanel,
       2,
       "C_Color2",
       &SaveData::C_Color2,
       {},
       4},
      {"BoxFormNDial",
       "BoxFormNPanel",
       "ChangeNumber",
       kDigitDisplay,
       digit,
       "Panel",
       digitPanel,
       3,
       "C_Number",
       &SaveData::C_Number,
       {&SaveData::C_Blockade},
       10},
      {"BoxFormNDial1",
       "BoxFormNPanel1",
       "ChangeNumber",
       kDigitDisplay,
       digit,
       "Panel",
       digitPanel,
       3,
       "C_NumberF",
       &SaveData::C_NumberF,
       {&SaveData::C_SetBattery1, &SaveData::C_SetBattery2, &SaveData::C_SetCalendar,
        &SaveData::C_BlackLightOn},
       10},
      {"BoxFormNDial2",
       "BoxFormNPanel2",
       "ChangeNumber",
       kDigitDisplay,
       digit,
       "Panel",
       digitPanel,
       3,
       "C_Number2",
       &SaveData::C_Number2,
       {&SaveData::C_N2Hint, &SaveData::C_N2HintBook},
       10},
      {"BoxFormNDial3",
       "BoxFormNPanel3",
       "ChangeNumber",
       kDigitDisplay,
       digit,
       "Panel",
       digitPanel,
       3,
       "C_Number3",
       &SaveData::C_Number3,
       {&SaveData::C_N3Hint},
       10},
      {"ColorDial",
       "ColorPanel",
       "ChangeColor",
       kColourDisplay,
       colour,
       "",
       {{"correctAnswer", {2}}, {"colorDials", {"Dial"}}},
       2,
       "C_Color",
       &SaveData::C_Color,
       {},
       4},
      {"NumberDial",
       "NumberPanel",
       "ChangeNumber",
       kDigitDisplay,
       digit,
       "",
       {{"correctAnswer", {3}}, {"numberDials", {"Dial"}}},
       3,
       "C_Number",
       &SaveData::C_Number,
       {},
       10},
      {"CharacterInputDial",
       "CharacterInputPanel",
       "ChangeCharacter",
       json::array({{{"type", "TextMesh"}, {"text", "A"}}}),
       {{"text", "Dial"}},
       "panel",
       {{"answer", {"E"}}, {"text", {"Dial"}}, {"dialCollider", {"Dial"}}, {"subcamera", "CloseUpShowing"}},
       2,
       "C_CI",
       &SaveData::C_CI,
       {&SaveData::C_CIHint},
       8},
      {"PositionDial",
       "PositionPanel",
       "Move",
       json::array(),
       {{"button", "Slider"}, {"vector3", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}}},
       "positionPanel",
       {{"correctAnswer", {0}}, {"positionDials", {"Dial"}}},
       2,
       "C_Position",
       &SaveData::C_Position,
       {},
       3},
      {"RotationDial",
       "RotationPanel",
       "Rot",
       json::array(),
       {{"rotObject", "Hand"}, {"boxCollider", "Dial"}},
       "panel",
       {{"correctAnswer", {5}}, {"rotationDials", {"Dial"}}},
       2,
       "C_Rotation",
       &SaveData::C_Rotation,
       {},
       6},
  };
}

json lockObjects(const LockCase& c, const json& panelOverrides = json::object(),
                 const json& dialOverrides = json::object()) {
  json dial = c.dialFields;
  dial["type"] = c.dialClass;
  dial["subCamera"] = "CloseUpShowing";
  if (std::string(c.panelRef) != "") dial[c.panelRef] = "Panel";
  for (auto& [k, v] : dialOverrides.items()) dial[k] = v;
  json components = c.dialComponents;
  components.push_back(dial);
  json panel = c.panelFields;
  panel["type"] = c.panelClass;
  for (auto& [k, v] : panelOverrides.items()) panel[k] = v;
  return json::array({tapPart("Dial", 0, "Dial", std::string(c.dialClass) + "." + c.op, components),
                      object("Panel", {panel}), object("Slider"), object("Hand")});
}

class DialLockTest : public LockSceneTest {
 protected:
  void tapDial(int times) {
    for (int i = 0; i < times; ++i) w().tap("Dial");
  }
  void setClues(const LockCase& c) {
    for (auto clue : c.clues) w().save().*clue = true;
  }
};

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
    tapDial(c.cycle);
    w().seconds(5);
    EXPECT_EQ(played(sound::clear), 1u);
  }
}

TEST_F(DialLockTest, AClueGatedLockSolvesOnlyAtADialStepAfterItsClueIsFound) {
  struct Gate {
    std::size_t lock;
    std::vector<bool SaveData::*> notEnough;
    std::vector<bool SaveData::*> enough;
  };
  const std::vector<Gate> gates{
      {2, {}, {&SaveData::C_Blockade}},
      {3,
       {&SaveData::C_SetBattery1, &SaveData::C_SetBattery2, &SaveData::C_SetCalendar},
       {&SaveData::C_BlackLightOn}},
      {4, {&SaveData::C_N2Hint}, {&SaveData::C_N2HintBook}},
      {4, {&SaveData::C_N2HintBook}, {&SaveData::A_Number2}},
      {5, {}, {&SaveData::C_N3Hint}},
      {5, {}, {&SaveData::A_Number3}},
      {8, {}, {&SaveData::C_CIHint}},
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
    tapDial(c.cycle - 1);
    EXPECT_FALSE(w().save().*c.flagMember) << "the clue alone solves nothing";
    tapDial(1);
    EXPECT_TRUE(w().save().*c.flagMember) << "back on the right value after the clue";
    EXPECT_EQ(played(sound::clear), 1u);
  }
}

TEST_F(DialLockTest, ARowMatchesOnlyWhenEveryDialShowsItsEntry) {
  // Two dials; the second stays on 0. The answer's second entry decides.
  const LockCase c = elevenLocks()[0];
  for (int second : {0, 1}) {
    SCOPED_TRACE(second);
    freshWorld();
    json objects = lockObjects(c, {{"correctAnswer", {2, second}}, {"colorDials", {"Dial", "Dial2"}}});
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
  for (const Case& k : std::vector<Case>{{0, {red, blue, green, magenta, white, red}},
                                         {1, {red, blue, green, white, red}},
                                         {6, {red, blue, green, white, red}}}) {
    const LockCase& c = locks[k.lock];
    SCOPED_TRACE(c.dialClass);
    freshWorld();
    load(lockObjects(c, {{"correctAnswer", {99}}}));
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
  for (std::size_t lock : {2u, 3u, 4u, 5u, 7u}) {
    const LockCase& c = locks[lock];
    SCOPED_TRACE(c.dialClass);
    freshWorld();
    load(lockObjects(c, {{"correctAnswer", {99}}}));
    std::string seen;
    for (int i = 0; i < 11; ++i) {
      tapDial(1);
      seen += component<TextMesh>("Dial").text();
    }
    EXPECT_EQ(seen, "12345678901");
  }
}

TEST_F(DialLockTest, TheLetterDialCyclesItsEightLettersAndLeavesAnyOtherTextAlone) {
  const LockCase c = elevenLocks()[8];
  load(lockObjects(c, {{"answer", {"?"}}}));
  std::string seen;
  for (int i = 0; i < 9; ++i) {
    tapDial(1);
    seen += component<TextMesh>("Dial").text();
  }
  EXPECT_EQ(seen, "DEIOTXZAD");
  EXPECT_EQ(played(sound::PButton), 0u) << "the letter dial turns silently";

  component<TextMesh>("Dial").setText("Q");
  tapDial(3);
  EXPECT_EQ(component<TextMesh>("Dial").text(), "Q");
}

TEST_F(DialLockTest, ThePositionDialMovesItsSliderThroughThreeStopsAndClicksOnEveryTap) {
  const LockCase c = elevenLocks()[9];
  load(lockObjects(c, {{"correctAnswer", {99}}}));
  const GameObject& slider = find("Slider");
  std::vector<float> xs;
  for (int i = 0; i < 4; ++i) {
    tapDial(1);
    xs.push_back(slider.localPosition().x);
  }
  EXPECT_EQ(xs, (std::vector<float>{2, 0, 1, 2})) << "the default start 1 goes to the third stop first";
  EXPECT_EQ(played(sound::PButton), 4u);
}

TEST_F(DialLockTest, APositionDialOffItsStopsNeverMovesButStillClicks) {
  const LockCase c = elevenLocks()[9];
  load(lockObjects(c, {{"correctAnswer", {99}}}, {{"number", 7}}));
  find("Slider").setLocalPosition({5, 5, 5});
  tapDial(3);
  EXPECT_EQ(find("Slider").localPosition(), Vec3(5, 5, 5));
  EXPECT_EQ(played(sound::PButton), 3u);
}

TEST_F(DialLockTest, TheClockHandTurnsThroughTheOddHours) {
  const LockCase c = elevenLocks()[10];
  load(lockObjects(c, {{"correctAnswer", {99}}}));
  for (float hour : {3, 5, 7, 9, 11, 1}) {
    tapDial(1);
    EXPECT_TRUE(turnedTo("Hand", {90, 0, 30 * hour})) << hour;
  }
  EXPECT_EQ(played(sound::turning_a_lock2), 6u);
  EXPECT_FLOAT_EQ(last(sound::turning_a_lock2)->pitch, 1.5f);
  EXPECT_FLOAT_EQ(last(sound::turning_a_lock2)->startVolume, 0.8f);
}

TEST_F(DialLockTest, AClockHandOnAnEvenHourNeverTurnsYetEachTapRunsTheCheck) {
  const LockCase c = elevenLocks()[10];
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
  for (const Case& k : std::vector<Case>{{0, false, false},
                                         {1, false, false},
                                         {2, true, false},
                                         {3, true, false},
                                         {4, true, false},
                                         {5, true, false},
                                         {8, false, false},
                                         {9, true, true},
                                         {10, false, false}}) {
    const LockCase& c = locks[k.lock];
    SCOPED_TRACE(c.dialClass);
    freshWorld();
    for (auto clue : c.clues) w().save().*clue = true;
    load(lockObjects(c));
    showCloseUp(false);
    tapDial(c.taps);
    EXPECT_EQ(w().save().*c.flagMember, k.steps) << "the steps reach the answer and the check runs";
    EXPECT_EQ(played(sound::PButton), k.sounds ? static_cast<std::size_t>(c.taps) : 0u);
  }
}

TEST_F(DialLockTest, APolledDialTakesTapsOnlyWhileItsCloseUpShowsAndTheLockIsOpen) {
  const auto locks = elevenLocks();
  for (std::size_t lock : {6u, 7u}) {
    const LockCase& c = locks[lock];
    SCOPED_TRACE(c.dialClass);
    freshWorld();
    load(lockObjects(c));
    EXPECT_TRUE(colliderOn("Dial"));
    showCloseUp(false);
    w().frames(1);
    EXPECT_FALSE(colliderOn("Dial"));
    tapDial(c.taps);
    EXPECT_FALSE(w().save().*c.flagMember) << "a closed close-up's dial cannot be reached";
    showCloseUp(true);
    w().frames(1);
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
  for (const Case& k : std::vector<Case>{{6, {3, 1.25f, 3}}, {7, {0, 1, 3}}}) {
    const LockCase& c = locks[k.lock];
    SCOPED_TRACE(c.panelClass);
    freshWorld();
    load(lockObjects(c));
    tapDial(c.taps);
    w().seconds(1.5);
    EXPECT_NE(find("Panel").position(), k.to);
    w().seconds(1.6);
    EXPECT_LT(glm::distance(find("Panel").position(), k.to), 1e-4f);
  }
}

}  // namespace
}  // namespace ff::locktest
