/*
 * Plays out what follows the solving of a dial lock: prizes appearing, lids opening, a shutter
 * rising, a clock hand dropping out, and the moment the back button returns. A test sets the clue
 * flags the lock may have, loads a scene built from a LockCase with panel fields naming the reward
 * objects, taps the dial to its answer and then lets time pass. Delays are pinned from both sides,
 * by a check shortly before the expected moment and another shortly after. The waits add up, so
 * changing one shifts the later checks of that test.
 */
#include <string>
#include <vector>

#include "DialLockCases.h"
#include "exploration/ButtonDown.h"
#include "platform/AudioManager.h"
#include "shell/SoundKeys.h"

namespace ff::locktest {
namespace {

class DialRewardTest : public LockSceneTest {
 protected:
  // Loads the lock's scene and taps it to its answer. The clue flags go in before loading, and
  // objects named in panelOverrides must be passed in extra unless the scene already has them.
  // load() leaves the back button on, so finding it off afterwards is the lock's doing. A failed
  // ASSERT here leaves this helper but not the calling test.
  void solve(const LockCase& c, const json& panelOverrides, std::vector<json> extra = {}) {
    for (auto clue : c.clues) w().save().*clue = true;
    json objects = lockObjects(c, panelOverrides);
    for (auto& o : extra) objects.push_back(o);
    load(objects);
    for (int i = 0; i < c.taps; ++i) w().tap("Dial");
    ASSERT_TRUE(w().save().*c.flagMember);
  }
  // Layer 2 is the one hidden() looks for; the object itself stays active.
  static json hiddenObject(const std::string& name) { return object(name, json::array(), {{"layer", 2}}); }
};

TEST_F(DialRewardTest, DelayedRewardsShowTheirPrizeAfterOneSecondAndOnlyThenGiveTheBackButtonBack) {
  struct Case {
    std::size_t lock;
    // The panel's own field for its reward; in each case it is pointed at the same object,
    // "Prize".
    const char* prizeField;
    std::string_view sound;
    float pitch;
    bool hidesPanel;
  };
  // Kept in a variable because elevenLocks() returns by value and c below refers into it.
  const auto locks = elevenLocks();
  for (const Case& k :
       std::vector<Case>{{kNumberBlockade, "elevatorView", sound::EButtonPon, 1.0f, false},
                         {kLetter, "marimba", sound::putting_a_book4, 0.6f, true},
                         {kPosition, "openLid", sound::Remove_Lid_from_Metal_Garbage_Can, 1.0f, true}}) {
    const LockCase& c = locks[k.lock];
    SCOPED_TRACE(c.panelClass);
    freshWorld();
    solve(c, {{k.prizeField, "Prize"}}, {hiddenObject("Prize")});
    EXPECT_FALSE(backOn());
    w().seconds(0.9);
    EXPECT_FALSE(backOn());
    EXPECT_TRUE(hidden("Prize"));
    EXPECT_EQ(played(k.sound), 0u);
    // 0.9 + 0.2 = 1.1 s, so the reward must have come between 0.9 and 1.1 s after the solve.
    w().seconds(0.2);
    EXPECT_TRUE(backOn());
    EXPECT_FALSE(hidden("Prize"));
    ASSERT_EQ(played(k.sound), 1u);
    EXPECT_FLOAT_EQ(last(k.sound)->pitch, k.pitch);
    EXPECT_EQ(hidden("Panel"), k.hidesPanel);
  }
}

TEST_F(DialRewardTest, TheBlockadeLockMakesTheFourthFloorButtonAvailableAtOnce) {
  solve(elevenLocks()[kNumberBlockade], {});
  // No time passes after the solving tap. Floor buttons start inactive and labels visible, so the
  // untouched third floor shows that the change is limited to the fourth.
  EXPECT_TRUE(find("Elevator/Floor4").activeSelf());
  EXPECT_TRUE(hidden("Elevator/Label4"));
  EXPECT_FALSE(find("Elevator/Floor3").activeSelf());
  EXPECT_FALSE(hidden("Elevator/Label3"));
}

TEST_F(DialRewardTest, TheIceBoxLidSwingsOpenAfterOneSecondAndTheIceBecomesTakeableATenthLater) {
  // Both colliders start disabled, and the SwitchObject begins with its A child active and its B
  // child inactive; the opening swaps the two.
  const json lid = object(
      "Lid",
      {{{"type", "BoxCollider"}, {"enabled", false}},
       {{"type", "SwitchObject"}, {"subCamera", "CloseUpShowing"}, {"A", "Lid/Closed"}, {"B", "Lid/Open"}}},
      {{"children", {{{"name", "Closed"}}, {{"name", "Open"}, {"active", false}}}}});
  const json ice = object("Ice", {{{"type", "BoxCollider"}, {"enabled", false}}});
  solve(elevenLocks()[kNumberIceBox], {{"lid", "Lid"}, {"ice", "Ice"}}, {lid, ice});
  EXPECT_FALSE(backOn());
  w().seconds(0.9);
  EXPECT_TRUE(find("Lid/Closed").activeSelf());
  EXPECT_FALSE(backOn());
  // 1.05 s after the solve the lid is open but the ice collider is still off; the next wait
  // reaches 1.15 s, when it must be on.
  w().seconds(0.15);
  EXPECT_FALSE(find("Lid/Closed").activeSelf());
  EXPECT_TRUE(find("Lid/Open").activeSelf());
  EXPECT_EQ(played(sound::car_door_O1), 1u);
  EXPECT_TRUE(backOn());
  EXPECT_FALSE(colliderOn("Ice"));
  w().seconds(0.1);
  EXPECT_TRUE(colliderOn("Ice"));
}

TEST_F(DialRewardTest, TheShutterSequenceUsesUpTheBinocularsLeavesForTheRoomAndRaisesTheShutter) {
  w().save().item_Binoculars = true;
  // Copied, not referenced, since the temporary table is gone after this statement. The steps of
  // solve() are written out because the binoculars have to be put in use between loading and
  // tapping.
  const LockCase lock = elevenLocks()[kNumberShutter];
  for (auto clue : lock.clues) w().save().*clue = true;
  json objects = lockObjects(lock, {{"shutter", "Shutter"}});
  objects.push_back(object("Shutter", json::array(), {{"position", {0, 0, -5.3}}}));
  load(objects);
  ItemListCameraController::instance->RefreshItemList();
  ItemListCameraController::instance->itemListBtn[2] = true;  // the binoculars were in use
  // The bar has to show the item first, or its absence after the solve would prove nothing.
  ASSERT_TRUE(find("BarBinoculars").activeSelf());
  w().tap("Dial");
  w().tap("Dial");
  w().tap("Dial");
  ASSERT_TRUE(w().save().C_Number3);

  EXPECT_FALSE(w().save().item_Binoculars);
  EXPECT_FALSE(find("BarBinoculars").activeSelf()) << "the bar shows the binoculars gone";
  EXPECT_FALSE(ItemListCameraController::instance->itemListBtn[2]);
  // The flags are read back from the save file as well, so the solve must have written both the
  // opened lock and the used-up item, not just changed them in memory.
  EXPECT_TRUE(savedFlag("C_Number3"));
  EXPECT_FALSE(savedFlag("item_Binoculars"));
  EXPECT_FALSE(backOn());

  w().seconds(0.9);
  EXPECT_TRUE(find("CloseUpShowing").activeSelf());
  // 1.05 s after the solve: the close-up has given way to the main camera, with its sound but not
  // yet the shutter's.
  w().seconds(0.15);
  EXPECT_FALSE(find("CloseUpShowing").activeSelf());
  EXPECT_TRUE(find("MainCamera").activeSelf());
  ASSERT_NE(last(sound::PButton), nullptr);
  EXPECT_FLOAT_EQ(last(sound::PButton)->pitch, 1.3f);
  EXPECT_EQ(played(sound::ClockTowerCut), 0u);

  w().seconds(0.5);
  const RecordedSound* rumble = last(sound::ClockTowerCut);
  ASSERT_NE(rumble, nullptr);
  EXPECT_FLOAT_EQ(rumble->pitch, 2.2f);
  // Volumes are stated as a share of the effects base volume, so the check holds whatever that
  // base is.
  EXPECT_NEAR(rumble->startVolume, 0.2f * w()->audio().effectsBaseVolume(), 1e-4f);
  const float y = find("Shutter").localPosition().y;
  // 1.55 s after the solve the shutter is caught on its way from 0 to 5.9, which shows that it
  // glides and does not jump.
  EXPECT_GT(y, 0.0f);
  EXPECT_LT(y, 5.9f);

  w().seconds(1.6);  // 1.75 s after the shutter started
  // The side buttons start non-interactable in the common objects, so it is the end of this
  // sequence that turns them on, between 3.15 and 3.25 s after the solve.
  EXPECT_FALSE(button("LeftButton").interactable);
  w().seconds(0.1);
  EXPECT_TRUE(button("LeftButton").interactable);
  EXPECT_TRUE(button("RightButton").interactable);
  w().seconds(0.4);
  EXPECT_FLOAT_EQ(find("Shutter").localPosition().y, 5.9f);
  EXPECT_FALSE(last(sound::ClockTowerCut)->playing()) << "the rumble fades out";
  EXPECT_FALSE(backOn()) << "the room view has no back";
}

TEST_F(DialRewardTest, TheClockHandFallsOutWhileEveryTapIsBlockedAndTheBackButtonIsOff) {
  // Clock1 is the one active view of the four, standing for the view the player is in. The
  // sequence has to switch from it to Clock0, the first entry of the panel's list.
  json objects =
      lockObjects(elevenLocks()[kClockHand], {{"subCamera", {"Clock0", "Clock1", "Clock2", "Clock3"}},
                                              {"choushin", "Choushin"},
                                              {"item", "HandItem"},
                                              {"blockPanel", "Block"}});
  objects.push_back(object("Clock0", json::array(), {{"active", false}}));
  objects.push_back(object("Clock1"));
  objects.push_back(object("Clock2", json::array(), {{"active", false}}));
  objects.push_back(object("Clock3", json::array(), {{"active", false}}));
  objects.push_back(object("Choushin"));
  objects.push_back(hiddenObject("HandItem"));
  objects.push_back(object("Block", {{{"type", "BoxCollider"}, {"enabled", false}}}));
  load(objects);
  w().tap("Dial");
  w().tap("Dial");
  ASSERT_TRUE(w().save().C_Rotation);
  EXPECT_FALSE(backOn());

  w().seconds(0.9);
  EXPECT_TRUE(find("Clock1").activeSelf());
  w().seconds(0.15);
  EXPECT_FALSE(find("Clock1").activeSelf());
  EXPECT_TRUE(find("Clock0").activeSelf());
  // The blocking collider starts disabled and must stay on from here until the hand has dropped.
  EXPECT_TRUE(colliderOn("Block"));

  w().seconds(0.5);
  const RecordedSound* click = last(sound::Click);
  ASSERT_NE(click, nullptr);
  EXPECT_FLOAT_EQ(click->pitch, 0.5f);
  EXPECT_NEAR(click->startVolume, 0.4f * w()->audio().effectsBaseVolume(), 1e-4f);
  // 1.55 s after the solve the click has sounded but the item is still hidden; it appears by 1.95
  // s, while the hand is still in view.
  EXPECT_TRUE(hidden("HandItem"));

  w().seconds(0.4);
  EXPECT_FALSE(hidden("HandItem"));
  EXPECT_FALSE(hidden("Choushin"));
  w().seconds(1.6);
  EXPECT_FALSE(backOn());
  EXPECT_TRUE(colliderOn("Block"));
  // 3.55 s after the solve the hand has reached its last pose, but the landing sound, the back
  // button and the release of the block are still to come. They must follow by 3.8 s.
  EXPECT_NEAR(find("Choushin").localPosition().z, -2.68f, 1e-4f);
  EXPECT_TRUE(turnedTo("Choushin", {90, -100, 0}));
  EXPECT_EQ(played(sound::FallGun), 0u);

  w().seconds(0.25);
  EXPECT_TRUE(hidden("Choushin"));
  ASSERT_EQ(played(sound::FallGun), 1u);
  EXPECT_NEAR(last(sound::FallGun)->startVolume, 0.6f * w()->audio().effectsBaseVolume(), 1e-4f);
  EXPECT_TRUE(backOn());
  EXPECT_FALSE(colliderOn("Block"));
}

// The lids of the colour locks and of the black-light lock: a tap opens a solved box once.
TEST_F(DialRewardTest, ALidOpensOnceOnATapAfterTheSolveAndOnlyTheFiveColourBoxShakesBefore) {
  struct Case {
    std::size_t lock;
    std::string_view sound;
    Vec3 position;
    Vec3 euler;
    // Whether the lid's collider is still enabled once the lid is open.
    bool colliderStaysOn;
    bool shakes;
  };
  const auto locks = elevenLocks();
  for (const Case& k : std::vector<Case>{
           {kColour5, sound::putting1, {0, -0.087f, 0.36f}, {30.22f, 0, 0}, true, true},
           {kColour4, sound::iron_box_O_Cut, {0, 0.516f, -0.038f}, {75, 0, 0}, false, false},
           {kNumberBlackLight, sound::iron_box_O_Cut, {0, 0.516f, -0.038f}, {75, 0, 0}, false, false}}) {
    const LockCase& c = locks[k.lock];
    SCOPED_TRACE(c.panelClass);
    freshWorld();
    for (auto clue : c.clues) w().save().*clue = true;
    json objects = lockObjects(c, {{"lidTransform", "Hinge/Lid"}});
    // Entry 1 is the panel, because lockObjects() returns dial, panel, slider and hand in that
    // order. The ButtonDown goes onto the panel object itself.
    objects[1]["components"].push_back(
        {{"type", "ButtonDown"}, {"button", "Panel"}, {"x", 0}, {"y", -0.1}, {"z", 0}});
    json lid = tapPart("Lid", 0, "Panel", std::string(c.panelClass) + ".Open");
    // tapPart() places the lid at z = 5; it is moved to the hinge's origin so that its closed
    // position is exactly zero. The hinge at (0, 1.5, 6) keeps it in view and clear of the dial:
    // the lid spans y 1.1 to 1.9, the dial -0.4 to 0.4.
    lid["position"] = {0, 0, 0};
    objects.push_back(
        object("Hinge", json::array(), {{"position", {0, 1.5, 6}}, {"children", json::array({lid})}}));
    load(objects);

    w().tap("Lid");
    EXPECT_EQ(played(sound::putting1), k.shakes ? 1u : 0u) << "the refusal shake";
    if (k.shakes) {
      EXPECT_FLOAT_EQ(last(sound::putting1)->pitch, 3.0f);
    }
    w().seconds(0.2);

    for (int i = 0; i < c.taps; ++i) w().tap("Dial");
    ASSERT_TRUE(w().save().*c.flagMember);
    EXPECT_EQ(find("Hinge/Lid").localPosition(), Vec3(0.0f)) << "the lid waits for its tap";
    showCloseUp(false);
    w().tap("Lid");
    EXPECT_EQ(find("Hinge/Lid").localPosition(), Vec3(0.0f)) << "not while the close-up is closed";
    showCloseUp(true);

    w().tap("Lid");
    // For the five-colour box the opening sound is the same key as the refusal, so the count goes
    // from 1 to 2; for the others it goes from 0 to 1.
    EXPECT_EQ(played(k.sound), (k.shakes ? 1u : 0u) + 1u);
    EXPECT_LT(glm::distance(find("Hinge/Lid").localPosition(), k.position), 1e-5f);
    EXPECT_TRUE(turnedTo("Hinge/Lid", k.euler));
    EXPECT_EQ(colliderOn("Hinge/Lid"), k.colliderStaysOn);

    // Two of the locks switch the lid's collider off on opening. It is forced on so that the tap
    // reaches the lid and it is the open state that refuses, not a missed hit.
    component<Collider>("Hinge/Lid").setEnabled(true);
    w().tap("Lid");
    EXPECT_EQ(played(k.sound), (k.shakes ? 1u : 0u) + 1u) << "an open lid ignores further taps";
  }
}

TEST_F(DialRewardTest, EveryLockSolvesAndRewardsInASceneWithoutTheSharedObjects) {
  for (const LockCase& c : elevenLocks()) {
    SCOPED_TRACE(c.panelClass);
    freshWorld();
    for (auto clue : c.clues) w().save().*clue = true;
    // There is no hub, inventory or elevator here, and no reward fields are set on the panel, so
    // the solve has to cope with their absence.
    loadBare(lockObjects(c));
    for (int i = 0; i < c.taps; ++i) w().tap("Dial");
    // Long enough for the delayed sequences, the longest timed above ending within 3.8 s, to run
    // through without their objects.
    w().seconds(5);
    EXPECT_TRUE(w().save().*c.flagMember);
  }
}

}  // namespace
}  // namespace ff::locktest
