/*
 * Taps through two containers that share one saved key, a chest and a box, each in a small scene
 * built from JSON text. A tap's result is read from the save flags, the recorded sounds and the
 * lid's pose. Both take one tap to unlock and another to open, but the chest accepts the key with
 * slot 1 or slot 3 selected, while the box refuses it from slot 1. Progress that must already hold
 * when the scene starts is written to the save before the load.
 */
#include <string>

#include "DeviceScene.h"
#include "platform/Collider.h"
#include "shell/SoundKeys.h"

namespace ff::devicetest {
namespace {

// Open pose of the lid, spliced as bare JSON fields into both the PChest and the DefaultBox
// component. lidOpened() repeats these numbers, so the two must change together.
constexpr const char* kLidPose =
    R"("posX": 0.1, "posY": 0.6, "posZ": 5.2, "rotX": -80, "rotY": 0, "rotZ": 0)";

class KeyContainerTest : public DeviceSceneTest {
 protected:
  // The lid rests at y 0.5 and carries its own ButtonDown with y 0.45; the shake test relies on
  // that small gap. The padlock has a child so that hiding can be checked below the top object
  // too.
  void loadChest() {
    load(scene(
        {hubObjects(), R"({"name": "ChestCloseUp", "components": [{"type": "Camera"}]})",
         R"({"name": "ChestInside", "active": false, "components": [{"type": "Camera"}]})",
         tapPart("Chest", 0, 0, {{"Chest", "PChest.ClearOpen"}},
                 std::string(kBox) +
                     R"(, {"type": "PChest", "subcamera": "ChestCloseUp", "subcamera2": "ChestInside",
                          "bc": "Chest", "lid": "ChestLid", "Lock": "Padlock", )" +
                     kLidPose + "}"),
         R"({"name": "ChestLid", "position": [0, 0.5, 5], "components": [{"type": "ButtonDown", "button": "ChestLid",
                    "y": 0.45, "z": 5}]})",
         R"({"name": "Padlock", "children": [{"name": "Shackle"}]})"}));
  }
  void loadBox() {
    load(scene(
        {hubObjects(), R"({"name": "BoxCloseUp", "components": [{"type": "Camera"}]})",
         tapPart("Box", 0, 0, {{"Box", "DefaultBox.ClearOpen"}},
                 std::string(kBox) +
                     R"(, {"type": "DefaultBox", "subcamera": "BoxCloseUp", "lid": "BoxLid", )" + kLidPose +
                     "}"),
         R"({"name": "BoxLid", "position": [0, 0.5, 5], "components": [{"type": "ButtonDown", "button": "BoxLid",
                    "y": 0.45, "z": 5}]})"}));
  }
  // The position is compared exactly, since the lid is expected to take the pose as given. The
  // angle is read back in the range 0 to 360, so the rotX of -80 appears as 280 and needs a small
  // tolerance.
  bool lidOpened(const std::string& lid) {
    const GameObject& o = object(lid);
    return o.localPosition() == Vec3(0.1f, 0.6f, 5.2f) && std::abs(o.localEulerAngles().x - 280.0f) < 1e-3f;
  }
  // Opening and shaking use the same sound key, so the pitch tells them apart: 3 for a shake, 1
  // for an opening. The comparison adds 1 or 0 to the count.
  std::size_t shakes() {
    std::size_t n = 0;
    for (const auto& s : w.sounds().sounds()) n += s.key == sound::putting1 && s.pitch == 3.0f;
    return n;
  }
};

TEST_F(KeyContainerTest, TheChestUnlocksWithTheKeyThenOpensThenLetsThePlayerLookInside) {
  ASSERT_TRUE(w.save().item_Key) << "a new game carries the key";
  loadChest();
  select(3);  // any slot will do
  w.tap("Chest");
  EXPECT_EQ(played(sound::door_lock_01), 1u);
  EXPECT_TRUE(hidden("Padlock"));
  EXPECT_TRUE(hidden("Padlock/Shackle"));
  EXPECT_FALSE(w.save().item_Key);
  EXPECT_TRUE(w.save().C_PChest);
  EXPECT_TRUE(w.files.exists("/data/SaveData"));
  EXPECT_FALSE(lidOpened("ChestLid")) << "unlocking and opening are two taps";

  w.tap("Chest");
  EXPECT_TRUE(lidOpened("ChestLid"));
  EXPECT_EQ(w.sounds().last(sound::putting1)->pitch, 1.0f);

  w.tap("Chest");
  const RecordedSound* click = w.sounds().last(sound::PButton);
  ASSERT_NE(click, nullptr);
  EXPECT_FLOAT_EQ(click->pitch, 0.5f);
  // The recorded volume already includes the base volume of the effects, so a click at half volume
  // is expected as 0.5 times that base.
  EXPECT_NEAR(click->startVolume, 0.5f * w->audio().effectsBaseVolume(), 1e-4f);
  EXPECT_FALSE(object("ChestCloseUp").activeSelf());
  EXPECT_TRUE(object("ChestInside").activeSelf());
  // The collider is checked one frame after the inside view changes, both here and when the view
  // closes again.
  w.frames(1);
  EXPECT_FALSE(object("Chest").getComponent<Collider>()->enabled()) << "taps inside reach the contents";
  object("ChestInside").setActive(false);
  w.frames(1);
  EXPECT_TRUE(object("Chest").getComponent<Collider>()->enabled());
}

TEST_F(KeyContainerTest, TheChestUsesTheKeyFromSlotOneOfTheBar) {
  loadChest();
  select(1);
  w.tap("Chest");
  EXPECT_FALSE(selected(1));
}

TEST_F(KeyContainerTest, ALockedChestWithoutTheKeyShakesItsLid) {
  // Taken away before the load, so the scene starts without the key that a new game carries.
  w.save().item_Key = false;
  loadChest();
  w.tap("Chest");
  EXPECT_EQ(shakes(), 1u);
  // The shake is a short dip: the lid sits at 0.45 right after the tap and is back at its resting
  // 0.5 within 0.1 s.
  EXPECT_NEAR(object("ChestLid").localPosition().y, 0.45f, 1e-5f);
  w.seconds(0.1);
  EXPECT_NEAR(object("ChestLid").localPosition().y, 0.5f, 1e-5f);
  EXPECT_FALSE(w.save().C_PChest);
  EXPECT_FALSE(hidden("Padlock"));
}

TEST_F(KeyContainerTest, AnUnlockedChestOpensOnTheFirstTapAfterARestart) {
  w.save().C_PChest = true;
  // With no key left, the opening can only come from the saved C_PChest flag.
  w.save().item_Key = false;
  loadChest();
  w.tap("Chest");
  EXPECT_TRUE(lidOpened("ChestLid"));
  EXPECT_EQ(played(sound::putting1), 1u);
  EXPECT_EQ(shakes(), 0u);
}

TEST_F(KeyContainerTest, TheBoxNeedsTheKeySelectedInSlotThree) {
  loadBox();
  // The key is carried but the wrong slot is selected, so the box must refuse and leave both the
  // key and its own flag untouched.
  select(1);
  w.tap("Box");
  EXPECT_EQ(shakes(), 1u);
  EXPECT_FALSE(w.save().C_DefaultBox);
  EXPECT_TRUE(w.save().item_Key);

  w.seconds(0.1);
  // Empties the whole selection so that slot 1 does not stay selected beside slot 3. The wait
  // before it lets the lid finish its shake.
  ItemListCameraController::instance->itemListBtn.fill(false);
  select(3);
  w.tap("Box");
  EXPECT_EQ(played(sound::clear), 1u);
  EXPECT_TRUE(w.save().C_DefaultBox);
  EXPECT_FALSE(w.save().item_Key);
  EXPECT_FALSE(selected(3));
  EXPECT_FALSE(lidOpened("BoxLid"));

  // The earlier refusal also recorded putting1, at pitch 3. Without this clear the count below
  // would include it and shakes() would not be 0.
  w.sounds().clear();
  w.tap("Box");
  EXPECT_TRUE(lidOpened("BoxLid"));
  EXPECT_EQ(played(sound::putting1), 1u);
  EXPECT_EQ(shakes(), 0u);
}

TEST_F(KeyContainerTest, AnOpenBoxIgnoresFurtherTapsEvenWithAKeySelected) {
  w.save().C_DefaultBox = true;
  // The saved flag lets the first tap open the lid without a key, which sets up the already open
  // box this test needs.
  loadBox();
  w.tap("Box");
  ASSERT_TRUE(lidOpened("BoxLid"));
  w.sounds().clear();
  select(3);
  w.tap("Box");
  EXPECT_TRUE(w.sounds().sounds().empty());
  EXPECT_TRUE(w.save().item_Key) << "the key is not used up a second time";
  EXPECT_TRUE(selected(3));
}

TEST_F(KeyContainerTest, ALockedBoxWithoutTheKeyShakesItsLid) {
  w.save().item_Key = false;
  loadBox();
  // The right slot is selected, so the missing key is the only reason left for the refusal.
  select(3);
  w.tap("Box");
  EXPECT_EQ(shakes(), 1u);
  EXPECT_FALSE(w.save().C_DefaultBox);
}

}  // namespace
}  // namespace ff::devicetest
