/*
 * Checks what the dial locks look like when a scene loads with progress already saved. The cases
 * come from a shared table of locks, whose entries name the save flag to set and the classes to
 * build. The order matters: a fresh world, then the flags, then the load, because the objects take
 * their restored state from the save as the scene starts. Both solved and unsolved saves are
 * tried, so a reward that shows regardless of progress would fail.
 */
#include <functional>
#include <string>
#include <vector>

#include "DialLockCases.h"
#include "shell/SoundKeys.h"

namespace ff::locktest {
namespace {

class LockRestoreTest : public LockSceneTest {};

TEST_F(LockRestoreTest, ASolvedLockIgnoresItsDialsAfterASceneLoad) {
  for (const LockCase& c : elevenLocks()) {
    SCOPED_TRACE(c.dialClass);
    freshWorld();
    // flagMember is a pointer to a member of the save record, which lets one loop set a different
    // flag for every lock.
    w().save().*c.flagMember = true;
    load(lockObjects(c));
    EXPECT_FALSE(colliderOn("Dial"));
    w().tap("Dial");
    EXPECT_EQ(w().sounds().sounds().size(), 0u);
    // Not every dial has to carry a mesh, so the colour is checked only where there is a renderer.
    if (auto* m = find("Dial").getComponent<MeshRenderer>()) {
      EXPECT_EQ(m->material(0)->color, Color(1, 1, 1, 1)) << "colour dials show white, solved or not";
    }
  }
}

TEST_F(LockRestoreTest, ASolvedFiveColourBoxIsClosedAgainAfterALoadAndOpensOnOneTap) {
  w().save().C_Color = true;
  // The panel finds its lid by name through lidTransform, and the lid's tap calls back into the
  // panel's Open.
  json objects = lockObjects(elevenLocks()[kColour5], {{"lidTransform", "Lid"}});
  json lid = tapPart("Lid", 0, "Panel", "BoxFormCPanel.Open", json::array(), 1.5f);
  // tapPart places parts at z 5, so the position is overwritten to set the lid further back, at z
  // 6.
  lid["position"] = {0, 1.5, 6};
  objects.push_back(lid);
  load(objects);
  w().tap("Lid");
  EXPECT_EQ(played(sound::putting1), 1u);
  EXPECT_TRUE(turnedTo("Lid", {30.22f, 0, 0}));
}

TEST_F(LockRestoreTest, AnUnsolvedLocksDialsTakeTapsAfterASceneLoad) {
  for (const LockCase& c : elevenLocks()) {
    SCOPED_TRACE(c.dialClass);
    freshWorld();
    load(lockObjects(c));
    EXPECT_TRUE(colliderOn("Dial"));
  }
}

TEST_F(LockRestoreTest, SolvedPanelsShowTheirRewardAgainAndUnsolvedOnesDoNot) {
  // Each reward object starts where the scene puts it: hidden on layer 2, or a lid collider off.
  struct Case {
    // Index into elevenLocks(). The other fields give the panel's extra JSON, the reward objects
    // to add, and a check that must be false for an unsolved lock and true for a solved one.
    std::size_t lock;
    json panelFields;
    std::vector<json> objects;
    std::function<bool()> restored;
  };
  const auto hiddenAt = [](const std::string& name) { return object(name, json::array(), {{"layer", 2}}); };
  const std::vector<Case> cases{
      {kNumberBlockade, {{"elevatorView", "View"}}, {hiddenAt("View")}, [this] { return !hidden("View"); }},
      {kNumberIceBox,
       {{"lid", "Lid"}},
       {object("Lid", {{{"type", "BoxCollider"}, {"enabled", false}}})},
       [this] { return colliderOn("Lid"); }},
      {kNumberShutter,
       {{"shutter", "Shutter"}},
       {object("Shutter", json::array(), {{"position", {0, 0, -5.3}}})},
       [this] { return find("Shutter").localPosition() == Vec3(0, 5.9f, -5.3f); }},
      {kLetter,
       {{"marimba", "Marimba"}},
       {hiddenAt("Marimba")},
       [this] { return hidden("Panel") && !hidden("Marimba"); }},
      {kPosition,
       {{"openLid", "OpenLid"}},
       {hiddenAt("OpenLid")},
       [this] { return hidden("Panel") && !hidden("OpenLid"); }},
      {kClockHand,
       {{"choushin", "Choushin"}, {"item", "HandItem"}},
       {object("Choushin"), hiddenAt("HandItem")},
       [this] { return hidden("Choushin") && !hidden("HandItem"); }},
  };
  const auto locks = elevenLocks();
  for (const Case& k : cases) {
    // Gives twelve loads from the six cases. The unsolved run guards the check itself: a reward
    // already visible in the scene would make it true too early.
    for (bool solved : {false, true}) {
      const LockCase& c = locks[k.lock];
      SCOPED_TRACE(std::string(c.panelClass) + (solved ? " solved" : " unsolved"));
      freshWorld();
      w().save().*c.flagMember = solved;
      json objects = lockObjects(c, k.panelFields);
      for (const json& o : k.objects) objects.push_back(o);
      load(objects);
      EXPECT_EQ(k.restored(), solved);
    }
  }
}

TEST_F(LockRestoreTest, ASolvedClockShowsTheHandAtItsAnswerAndTheTakenHandStaysAway) {
  struct Case {
    // The hour the clock must show. placedHour repeats it when the clock can place the hand, and
    // is 0 when the hand should stay unturned.
    int ans;
    float placedHour;  // where the hand points after the load
  };
  // An hour is 30 degrees, so 5, 9 and 11 expect the hand at 150, 270 and 330 degrees. The answer
  // 7 covers a value with no placement.
  for (const Case& k : std::vector<Case>{{5, 5}, {9, 9}, {11, 11}, {7, 0}}) {
    SCOPED_TRACE(k.ans);
    freshWorld();
    w().save().C_Rotation = true;
    // This flag makes the difference from the clock case in the test above, where the lock is
    // solved without it and HandItem does show.
    w().save().C_Choushin = true;  // the fallen hand was taken
    json objects = lockObjects(elevenLocks()[kClockHand], {{"choushin", "Choushin"}, {"item", "HandItem"}},
                               {{"ans", k.ans}});
    objects.push_back(object("Choushin"));
    objects.push_back(object("HandItem", json::array(), {{"layer", 2}}));
    load(objects);
    if (k.placedHour == 0) {
      EXPECT_TRUE(turnedTo("Hand", {0, 0, 0}))
          << "an answer the clock does not know leaves the hand as placed";
    } else {
      EXPECT_TRUE(turnedTo("Hand", {90, 0, 30 * k.placedHour}));
    }
    EXPECT_TRUE(hidden("Choushin"));
    EXPECT_TRUE(hidden("HandItem")) << "the hand is not offered again";
  }
}

}  // namespace
}  // namespace ff::locktest
