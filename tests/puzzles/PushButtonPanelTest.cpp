/*
 * Plays two kinds of push-button puzzle in a small simulated scene and checks what the player
 * would see, hear and find saved. Each test builds its objects as JSON, loads them, sends taps
 * through the input system, then reads back transforms, colliders, colours, sound counts and save
 * flags. The box tests run one script over a table of variants, while the board tests work on two
 * lit buttons that need power and a clue flag. Flags describing earlier progress are set before
 * the load, because the scene takes its starting state from them. Sound counts add up within a
 * world, so a table-driven test makes a fresh world for each row.
 */
#include <string>
#include <vector>

#include "LockScene.h"
#include "puzzles/Push25Panel.h"
#include "puzzles/PushButtonLock.h"
#include "shell/SoundKeys.h"

namespace ff::locktest {
namespace {

// One box variant: the class names and flag to wire up, and the ways its behaviour differs from
// the others. A new variant needs only a new row, as long as it keeps to the two-button layout of
// boxObjects.
struct BoxCase {
  const char* buttonClass;
  const char* panelClass;
  // The same save field twice: the name looks it up in the saved data, the member pointer reads or
  // sets it in the live record. The two must agree in every row.
  const char* flag;
  bool SaveData::*flagMember;
  std::string_view openSound;
  Vec3 lidPosition;
  Vec3 lidEuler;
  bool lidColliderStaysOn;
  // A locked lid of this kind answers a tap with putting1, which is also its opening sound, so the
  // counts below have to allow for that extra play.
  bool shakesWhenLocked;
  bool putsAwayHintArrow;
};

// The last two rows differ only in class names and flag. The all-up test takes row 1 by index and
// checks C_Push4 directly, so the order of the rows matters.
const std::vector<BoxCase> kBoxes{
    {"BoxFormPButton",
     "BoxFormPPanel",
     "C_Push",
     &SaveData::C_Push,
     sound::iron_box_O_Cut,
     {0, 0.516f, -0.038f},
     {75, 0, 0},
     false,
     false,
     true},
    {"BoxFormPButton4",
     "BoxFormPPanel4",
     "C_Push4",
     &SaveData::C_Push4,
     sound::putting1,
     {0, -0.087f, 0.36f},
     {30.22f, 0, 0},
     true,
     true,
     false},
    {"BoxFormPButton9",
     "BoxFormPPanel9",
     "C_Push9",
     &SaveData::C_Push9,
     sound::putting1,
     {0, -0.087f, 0.36f},
     {30.22f, 0, 0},
     true,
     true,
     false},
};

// Local cap positions. The button is given all of kPressed but only the y of kLatched, and the
// rest position comes from where the scene puts the cap, so x and z stay 0 in all three.
const Vec3 kRest{0, 0.2f, 0}, kPressed{0, -0.1f, 0}, kLatched{0, -0.05f, 0};

// Two latching buttons "B0" and "B1" whose caps move, the box "Box" and its lid "Hinge/Lid".
json boxObjects(const BoxCase& b, json answer) {
  json objects = json::array();
  for (int i = 0; i < 2; ++i) {
    const std::string name = "B" + std::to_string(i);
    // Every reference is a scene name or path. Cap is what moves and Lit is its child, while the
    // collider stays on the parent, so the tap area does not move with the cap.
    const json button = {
        {"type", b.buttonClass},   {"button", name + "/Cap"}, {"Collider", name},
        {"x", kPressed.x},         {"y", kPressed.y},         {"z", kPressed.z},
        {"Ly", kLatched.y},        {"Panel", "Box"},          {"subCamera", "CloseUpShowing"},
        {"lit", name + "/Cap/Lit"}};
    const std::string call = std::string(b.buttonClass) + ".";
    objects.push_back(object(name,
                             {{{"type", "BoxCollider"}, {"size", {0.8, 0.8, 0.8}}},
                              button,
                              {{"type", "TapTarget"},
                               {"onPointerDown", {{{"call", call + "Down"}}}},
                               {"onPointerUp", {{{"call", call + "Up"}}}}}},
                             {{"position", {2 * i - 1, 0, 5}},
                              {"children",
                               {{{"name", "Cap"},
                                 {"position", {kRest.x, kRest.y, kRest.z}},
                                 {"children", {{{"name", "Lit"}}}}}}}}));
  }
  // The answer is matched to pushButtons by position: {true, false} means B0 latched and B1 up.
  objects.push_back(object("Box", {{{"type", b.panelClass},
                                    {"correctAnswer", std::move(answer)},
                                    {"pushButtons", {"B0", "B1"}},
                                    {"subcamera", "CloseUpShowing"},
                                    {"lidTransform", "Hinge/Lid"}},
                                   {{"type", "ButtonDown"}, {"button", "Box"}, {"y", -0.1}}}));
  json lid = tapPart("Lid", 0, "Box", std::string(b.panelClass) + ".Open");
  // The hinge carries the world position, so a closed lid has local position zero, and the open
  // pose in the table can be compared in the hinge's space.
  lid["position"] = {0, 0, 0};
  objects.push_back(
      object("Hinge", json::array(), {{"position", {0, 1.5, 6}}, {"children", json::array({lid})}}));
  return objects;
}

// Splits a tap into its two halves, so a test can look at the cap while the finger is still down.
class PushButtonPanelTest : public LockSceneTest {
 protected:
  LatchingButton& latch(const std::string& name) { return component<LatchingButton>(name); }
  Vec3 cap(const std::string& name) { return find(name + "/Cap").localPosition(); }
  // A press and a release on two frames, as a finger does.
  void press(const std::string& name) {
    const auto point = w()->eventSystem().tapPointFor(find(name));
    ASSERT_TRUE(point);
    w()->input().queuePointerDown(*point);
    w().frames(1);
  }
  void release(const std::string& name) {
    const auto point = w()->eventSystem().tapPointFor(find(name));
    ASSERT_TRUE(point);
    w()->input().queuePointerUp(*point);
    w().frames(1);
  }
};

// The answer needs both buttons latched but only B0 is used: the pattern goes from {true, false}
// back to {false, false}, so the box must stay unsolved throughout.
TEST_F(PushButtonPanelTest, ALatchingButtonDipsLatchesAndSpringsBackOnItsSecondPress) {
  for (const BoxCase& b : kBoxes) {
    SCOPED_TRACE(b.panelClass);
    freshWorld();
    load(boxObjects(b, {true, true}));
    press("B0");
    EXPECT_EQ(cap("B0"), kPressed);
    EXPECT_FALSE(find("B0/Cap/Lit").activeSelf()) << "a released button is not lit";
    release("B0");
    EXPECT_EQ(cap("B0"), kLatched);
    EXPECT_TRUE(latch("B0").push);
    EXPECT_TRUE(find("B0/Cap/Lit").activeSelf()) << "a latched button lights";
    press("B0");
    EXPECT_EQ(cap("B0"), kPressed);
    release("B0");
    EXPECT_EQ(cap("B0"), kRest);
    EXPECT_FALSE(latch("B0").push);
    EXPECT_FALSE(find("B0/Cap/Lit").activeSelf());
    EXPECT_EQ(played(sound::PButton), 2u);
    // The member access binds before the pointer-to-member operator, so this reads the field
    // chosen by b.flagMember without parentheses.
    EXPECT_FALSE(w().save().*b.flagMember);
  }
}

TEST_F(PushButtonPanelTest, TheRightPatternSolvesTheBoxOnceAndItsLidOpensOnTheNextTap) {
  for (const BoxCase& b : kBoxes) {
    SCOPED_TRACE(b.panelClass);
    freshWorld();
    load(boxObjects(b, {true, false}));
    w().tap("Lid");
    EXPECT_EQ(played(sound::putting1), b.shakesWhenLocked ? 1u : 0u) << "a locked lid shakes or stays silent";
    EXPECT_EQ(played(b.openSound), b.shakesWhenLocked ? 1u : 0u);
    EXPECT_EQ(find("Hinge/Lid").localPosition(), Vec3(0.0f));
    w().seconds(0.2);

    // With the answer {true, false}, the taps give {false, true}, {false, false} and then {true,
    // false}; only the last one may set the flag.
    w().tap("B1");
    EXPECT_FALSE(w().save().*b.flagMember);
    w().tap("B1");
    w().tap("B0");
    EXPECT_TRUE(w().save().*b.flagMember);
    EXPECT_TRUE(savedFlag(b.flag));
    EXPECT_EQ(played(sound::clear), 1u);
    EXPECT_FALSE(colliderOn("B0"));
    EXPECT_FALSE(colliderOn("B1"));
    EXPECT_EQ(find("HintArrow").activeSelf(), !b.putsAwayHintArrow);

    w().tap("Lid");
    const std::size_t opens = played(b.openSound);
    // The count includes the earlier tap on the locked lid: 0 + 1 = 1 for the silent box, 1 + 1 =
    // 2 for those that shake.
    EXPECT_EQ(opens, (b.shakesWhenLocked ? 1u : 0u) + 1u);
    EXPECT_LT(glm::distance(find("Hinge/Lid").localPosition(), b.lidPosition), 1e-5f);
    EXPECT_TRUE(turnedTo("Hinge/Lid", b.lidEuler));
    EXPECT_EQ(colliderOn("Hinge/Lid"), b.lidColliderStaysOn);
    // Opening switches the first box's lid collider off. It is turned on again so that the next
    // tap reaches the lid and tests the panel's own refusal to open twice.
    component<Collider>("Hinge/Lid").setEnabled(true);
    w().tap("Lid");
    EXPECT_EQ(played(b.openSound), opens) << "an open lid ignores further taps";
  }
}

// The starting pattern already equals the answer, yet the match is tested only on a toggle: B0
// down gives {true, false}, and B0 up again gives {false, false}, which solves it.
TEST_F(PushButtonPanelTest, AnAllUpAnswerIsSolvedByTheFirstToggleThatBringsEveryButtonBackUp) {
  load(boxObjects(kBoxes[1], {false, false}));
  w().frames(2);
  EXPECT_FALSE(w().save().C_Push4) << "standing right at the start solves nothing";
  w().tap("B0");
  EXPECT_FALSE(w().save().C_Push4);
  w().tap("B0");
  EXPECT_TRUE(w().save().C_Push4);
}

// The loaded box does not pose its buttons in the answer: the caps rest although {true, true}
// solved it. The lid also starts closed and still needs its one tap.
TEST_F(PushButtonPanelTest, ASolvedBoxAfterASceneLoadStandsReleasedWithItsButtonsOffAndItsLidOpensOnce) {
  for (const BoxCase& b : kBoxes) {
    SCOPED_TRACE(b.panelClass);
    freshWorld();
    w().save().*b.flagMember = true;
    load(boxObjects(b, {true, true}));
    EXPECT_EQ(cap("B0"), kRest);
    EXPECT_FALSE(colliderOn("B0"));
    EXPECT_FALSE(colliderOn("B1"));
    w().tap("B0");
    EXPECT_EQ(played(sound::PButton), 0u);
    w().tap("Lid");
    EXPECT_EQ(played(b.openSound), 1u);
    component<Collider>("Hinge/Lid").setEnabled(true);
    w().tap("Lid");
    EXPECT_EQ(played(b.openSound), 1u);
  }
}

// ---- the lit 25-button board ----------------------------------------------------------------------

const Color kSceneLook{0.5f, 0.5f, 0.5f, 1}, kOnLook{1, 1, 0, 1}, kOffLook{0.1f, 0.1f, 0.1f, 1};

// The default aaa values repeat the board's correctAnswer, {true, false}, so a solved board has P0
// lit and P1 dark by either.
json boardObjects(bool aaa0 = true, bool aaa1 = false) {
  json objects = json::array();
  const bool aaa[] = {aaa0, aaa1};
  for (int i = 0; i < 2; ++i) {
    const std::string name = "P" + std::to_string(i);
    json o = tapPart(name, static_cast<float>(2 * i - 1), name, "Push25Button.P25Button",
                     {{{"type", "MeshRenderer"}, {"color", {kSceneLook.r, kSceneLook.g, kSceneLook.b, 1}}},
                      {{"type", "Push25Button"},
                       {"subCamera", "CloseUpShowing"},
                       {"button", name},
                       {"bc", name},
                       {"panel", "Board"},
                       {"aaa", aaa[i]}}});
    objects.push_back(o);
  }
  // Two renderers that serve only as samples: the board takes its lit and unlit looks from them,
  // each in a colour distinct from the buttons' own, so a test can tell all three states apart.
  objects.push_back(object(
      "Looks", json::array(),
      {{"position", {0, 0, -20}},
       {"children",
        {object("OnLook", {{{"type", "MeshRenderer"}, {"color", {kOnLook.r, kOnLook.g, kOnLook.b, 1}}}}),
         object("OffLook",
                {{{"type", "MeshRenderer"}, {"color", {kOffLook.r, kOffLook.g, kOffLook.b, 1}}}})}}}));
  objects.push_back(object("Board", {{{"type", "Push25Panel"},
                                      {"correctAnswer", {true, false}},
                                      {"push25Buttons", {"P0", "P1"}},
                                      {"on", "Looks/OnLook"},
                                      {"off", "Looks/OffLook"},
                                      {"elevator", "Elevator"}}}));
  return objects;
}

class Push25Test : public LockSceneTest {
 protected:
  // Compares by colour, so it does not matter whether a button shares the sample's material or has
  // its own.
  Color look(const std::string& name) { return component<MeshRenderer>(name).material(0)->color; }
  // What the card reader does when the key card goes in.
  void insertKeyCard() {
    // The flag goes first, so that ChangeMaterial runs on a board that already has power.
    w().save().C_SetKeyCard = true;
    for (Push25Button* b : component<Push25Panel>("Board").push25Buttons) b->ChangeMaterial();
  }
};

// The colliders are on even without power, so the tap does arrive and it is the button's code that
// must ignore it.
TEST_F(Push25Test, AnUnpoweredBoardIgnoresTapsSilently) {
  load(boardObjects());
  w().tap("P0");
  EXPECT_EQ(w().sounds().sounds().size(), 0u);
  EXPECT_FALSE(component<Push25Button>("P0").on);
  EXPECT_EQ(look("P0"), kSceneLook);
}

TEST_F(Push25Test, TheKeyCardPowersTheBoardAndEachTapTogglesAButtonsLight) {
  load(boardObjects());
  insertKeyCard();
  EXPECT_EQ(look("P0"), kOffLook);
  EXPECT_EQ(look("P1"), kOffLook);
  w().tap("P1");
  EXPECT_EQ(look("P1"), kOnLook);
  EXPECT_EQ(played(sound::EButton), 1u);
  w().tap("P1");
  EXPECT_EQ(look("P1"), kOffLook);
  showCloseUp(false);
  w().tap("P1");
  EXPECT_EQ(look("P1"), kOffLook) << "taps count only while the close-up shows";
  EXPECT_EQ(played(sound::EButton), 2u);
}

// P0 makes the right pattern {true, false} too early. Once C_Paint is set, P1 gives {true, true}
// and then {true, false} again, and that second match solves the board.
TEST_F(Push25Test, TheBoardWaitsForThePaintingClueThenSolvesAtTheNextMatchingToggle) {
  load(boardObjects());
  insertKeyCard();
  w().tap("P0");
  EXPECT_FALSE(w().save().C_Push25) << "the right pattern without the painting clue";
  w().save().C_Paint = true;
  w().tap("P1");
  EXPECT_FALSE(w().save().C_Push25);
  w().tap("P1");
  EXPECT_TRUE(w().save().C_Push25);
  EXPECT_TRUE(savedFlag("C_Push25"));
  EXPECT_EQ(played(sound::clear), 1u);
  EXPECT_FALSE(colliderOn("P0"));
  EXPECT_FALSE(colliderOn("P1"));
  // Solving must open up exactly one more floor: the second shows and loses its label while the
  // third stays off.
  EXPECT_TRUE(find("Elevator/Floor2").activeSelf());
  EXPECT_TRUE(hidden("Elevator/Label2"));
  EXPECT_FALSE(find("Elevator/Floor3").activeSelf());
}

TEST_F(Push25Test, AfterASceneLoadTheBoardShowsItsStateFromTheFlags) {
  struct Case {
    bool keyCard;
    bool solved;
    Color look0, look1;
    // Stands for the colliders being on, not for a tap having an effect: it is true for the
    // unpowered board as well, which ignores taps.
    bool tapsTaken;
  };
  for (const Case& k : std::vector<Case>{{false, false, kSceneLook, kSceneLook, true},
                                         {true, false, kOffLook, kOffLook, true},
                                         {true, true, kOnLook, kOffLook, false}}) {
    // Labels a failure with the two flags as digits: "10" is card in, not yet solved.
    SCOPED_TRACE(std::to_string(k.keyCard) + std::to_string(k.solved));
    freshWorld();
    w().save().C_SetKeyCard = k.keyCard;
    w().save().C_Push25 = k.solved;
    load(boardObjects(true, false));
    EXPECT_EQ(look("P0"), k.look0);
    EXPECT_EQ(look("P1"), k.look1);
    EXPECT_EQ(colliderOn("P0"), k.tapsTaken);
    EXPECT_EQ(colliderOn("P1"), k.tapsTaken);
  }
}

}  // namespace
}  // namespace ff::locktest
