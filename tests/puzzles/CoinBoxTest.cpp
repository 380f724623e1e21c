/*
 * Fills coin boxes by tapping them and checks which coins appear, which save flags change and
 * which sounds play, and then opens the lid. The state is spread over three places: carried and
 * placed coins in the save, the selected slot in the inventory controller, and the visible coins
 * in the scene. A test loads the box first, because selecting a slot needs the controller from
 * that scene, and then sets what is carried, selects and taps. The same scene serves both kinds of
 * box, chosen by name.
 */
#include <ostream>
#include <string>

#include "DeviceScene.h"
#include "shell/SoundKeys.h"

namespace ff::devicetest {
namespace {

class CoinBoxTest : public DeviceSceneTest {
 protected:
  // `box` is "SetCoins" or "MetalBoxSetCoins"; `fields` adds to its scene fields.
  void loadBox(const std::string& box = "SetCoins", const std::string& fields = "") {
    // The coins start inactive and are shown as they are placed. The box's collider goes first
    // among its components, as tapPart expects, and the lid is a separate part at y 1.5 with its
    // own call to Open.
    load(scene({hubObjects(), R"({"name": "BoxCloseUp", "components": [{"type": "Camera"}]})",
                tapPart("CoinBox", 0, 0, {{"CoinBox", box + ".SetCoin"}},
                        std::string(kBox) + R"(, {"type": ")" + box + R"(", "subcamera": "BoxCloseUp",
                          "coin0": "Coin0", "coin1": "Coin1", "coin2": "Coin2", "lidTransform": "Lid")" +
                            fields + R"(}, {"type": "ButtonDown", "button": "Coin0", "y": -0.1})"),
                R"({"name": "Coin0", "active": false})", R"({"name": "Coin1", "active": false})",
                R"({"name": "Coin2", "active": false})",
                tapPart("Lid", 0, 1.5f, {{"CoinBox", box + ".Open"}})}));
  }
  void carry(bool c0, bool c1, bool c2) {
    w.save().item_Coin0 = c0;
    w.save().item_Coin1 = c1;
    w.save().item_Coin2 = c2;
  }
  bool shown(int coin) { return object("Coin" + std::to_string(coin)).activeSelf(); }
  // Counts the refusals of the box by key and pitch together, since the key alone is also played
  // when the lid opens.
  std::size_t shakes() {
    std::size_t n = 0;
    for (const auto& s : w.sounds().sounds()) n += s.key == sound::putting1 && s.pitch == 3.0f;
    return n;
  }
};

TEST_F(CoinBoxTest, EachTapPlacesTheFirstCarriedCoinAndTheThirdClearsTheBox) {
  loadBox();
  carry(true, true, true);
  select(2);
  w.tap("CoinBox");
  EXPECT_TRUE(shown(0));
  EXPECT_FALSE(shown(1));
  EXPECT_TRUE(w.save().C_CoinBox0);
  EXPECT_FALSE(w.save().item_Coin0);
  EXPECT_TRUE(w.save().item_Coin1);
  EXPECT_FALSE(selected(2)) << "placing a coin uses up the selection";
  EXPECT_EQ(played(sound::PButton), 1u);

  w.tap("CoinBox");  // slot 2 no longer selected
  EXPECT_FALSE(shown(1));
  EXPECT_EQ(shakes(), 1u);

  select(2);
  w.tap("CoinBox");
  EXPECT_TRUE(shown(1));
  EXPECT_FALSE(w.save().C_CoinBox);
  // Cleared so that the list holds just the sounds of the third coin, whose order is checked
  // below: first the placing, then the clear.
  w.sounds().clear();
  select(2);
  w.tap("CoinBox");
  EXPECT_TRUE(shown(2));
  EXPECT_TRUE(w.save().C_CoinBox);
  ASSERT_EQ(w.sounds().sounds().size(), 2u);
  EXPECT_EQ(w.sounds().sounds()[0].key, sound::PButton);
  EXPECT_EQ(w.sounds().sounds()[1].key, sound::clear);

  w.sounds().clear();
  w.tap("CoinBox");
  // Tapped once without and once with the slot selected, because a box that still had room would
  // shake at the first.
  select(2);
  w.tap("CoinBox");
  EXPECT_TRUE(w.sounds().sounds().empty()) << "a full box neither shakes nor clears again";
}

TEST_F(CoinBoxTest, CoinsGoInTheirOwnOrderWhicheverAreCarried) {
  loadBox();
  // Coin 0 is missing, so the first coin that can be placed is coin 1, and it goes to its own
  // place and not to the first one.
  carry(false, true, true);
  select(2);
  w.tap("CoinBox");
  EXPECT_TRUE(shown(1));
  EXPECT_FALSE(shown(2));
  EXPECT_TRUE(w.save().C_CoinBox1);
  EXPECT_FALSE(w.save().C_CoinBox0);
  // The selection was used up by coin 1, so this tap gives the first of the two shakes counted
  // below.
  w.tap("CoinBox");
  carry(false, false, false);
  select(2);
  w.tap("CoinBox");  // nothing to place while slots are still empty
  EXPECT_EQ(shakes(), 2u);
}

// One box with its extra scene fields, the slot selected before the tap, and whether a coin should
// then go in.
struct SlotCase {
  const char* box;
  const char* fields;
  int slot;
  bool places;
};
// Lets GoogleTest print a failing case in words. It is found through the namespace of SlotCase, so
// the two must stay together.
void PrintTo(const SlotCase& c, std::ostream* os) {
  *os << c.box << c.fields << " with slot " << c.slot;
}

class CoinBoxSlotTest : public CoinBoxTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(CoinBoxSlotTest, EachBoxTakesCoinsFromItsOwnInventorySlot) {
  const SlotCase& c = GetParam();
  loadBox(c.box, c.fields);
  carry(true, false, false);
  select(c.slot);
  w.tap("CoinBox");
  EXPECT_EQ(shown(0), c.places);
  EXPECT_EQ(w.save().C_CoinBox0, c.places);
  EXPECT_EQ(shakes(), c.places ? 0u : 1u);
  // Placing a coin clears the selection, while a refused tap leaves it as it was.
  EXPECT_EQ(selected(c.slot), !c.places);
}

// SetCoins accepts slot 2 here and refuses 1 and 4. MetalBoxSetCoins follows its iLBNumber field,
// so with 4 it refuses slot 2, and 0 counts as a real slot.
INSTANTIATE_TEST_SUITE_P(Slots, CoinBoxSlotTest,
                         ::testing::Values(SlotCase{"SetCoins", "", 2, true},
                                           SlotCase{"SetCoins", "", 1, false},
                                           SlotCase{"SetCoins", "", 4, false},
                                           SlotCase{"MetalBoxSetCoins", R"(, "iLBNumber": 4)", 4, true},
                                           SlotCase{"MetalBoxSetCoins", R"(, "iLBNumber": 4)", 2, false},
                                           SlotCase{"MetalBoxSetCoins", R"(, "iLBNumber": 0)", 0, true}));

TEST_F(CoinBoxTest, TheLidOpensOnceAllCoinsAreIn) {
  loadBox();
  w.tap("Lid");
  EXPECT_TRUE(w.sounds().sounds().empty());
  // This is where the scene put the lid, so the early tap has neither moved it nor made a sound.
  EXPECT_EQ(object("Lid").localPosition(), Vec3(0, 1.5f, 5));
  carry(true, true, true);
  // Each coin uses up the selection, so the slot is selected again every time.
  for (int i = 0; i < 3; ++i) {
    select(2);
    w.tap("CoinBox");
  }
  ASSERT_TRUE(w.save().C_CoinBox);
  w.sounds().clear();
  w.tap("Lid");
  EXPECT_EQ(played(sound::putting1), 1u);
  // The open position is set outright and not added to the old one: z goes from 5 to 0.334.
  EXPECT_NEAR(object("Lid").localPosition().x, 0.0f, 1e-5f);
  EXPECT_NEAR(object("Lid").localPosition().y, -0.078f, 1e-5f);
  EXPECT_NEAR(object("Lid").localPosition().z, 0.334f, 1e-5f);
  EXPECT_NEAR(object("Lid").localEulerAngles().x, 36.63f, 1e-3f);
  w.tap("Lid");
  EXPECT_EQ(played(sound::putting1), 1u) << "it opens once";
}

TEST_F(CoinBoxTest, PlacedCoinsComeBackAfterARestartAndTheLidOpensAgain) {
  // Coins 0 and 2 leave a gap on purpose: each coin comes back from its own flag and not from a
  // count of placed coins.
  w.save().C_CoinBox0 = true;
  w.save().C_CoinBox2 = true;
  loadBox();
  EXPECT_TRUE(shown(0));
  EXPECT_FALSE(shown(1));
  EXPECT_TRUE(shown(2));
  EXPECT_EQ(object("Lid").localPosition(), Vec3(0, 1.5f, 5)) << "the lid is not restored";

  // These flags change after the scene has started, so the lid opens only if the save is read at
  // the tap and not remembered from the load.
  w.save().C_CoinBox1 = true;
  w.save().C_CoinBox = true;
  w.tap("Lid");
  EXPECT_EQ(played(sound::putting1), 1u);
}

}  // namespace
}  // namespace ff::devicetest
