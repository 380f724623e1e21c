// The optional puzzles of floors 3 and 5 on the real game scene, played through taps at screen points:
// the staff bells and the manager's safe share their flags with the marimba and the niche lock, so they
// open only in those locks' turn and light the car's floor button at once; the coin tin takes the three
// coins lying about, never the balloon's coin that the vending machine needs.
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "platform/Collider.h"
#include "platform/Ui.h"
#include "shell/SoundKeys.h"

namespace ff::test {
namespace {

constexpr const char* kBellCamera = "CameraBellPanel";
constexpr const char* kSafeCamera = "CameraSafeCorner";
constexpr const char* kHatCamera = "CameraHatBox";

class Upstairs : public ContentFixture {
 protected:
  Upstairs() {
    openSettle = 0.3;
    backSettle = 0.3;
  }
  // A continuing game on `floor`, in the room facing north.
  void start(int floor, std::initializer_list<const char*> flags) {
    w.save().floorNumber = floor;
    raise(std::initializer_list<const char*>{"C_KeyCard", "C_SetKeyCard"});
    raise(flags);
    loadMainScene();
    open(std::to_string(floor) + "F");
  }
  void openBells() {
    turn("LeftButton", 2);
    open("BellCornerSpot");
    if (!showing(kBellCamera))
      throw std::runtime_error("BellCornerSpot does not open " + std::string(kBellCamera));
  }
  void openSafeCorner() {
    turn("RightButton");
    open("SafeCornerSpot");
    if (!showing(kSafeCamera))
      throw std::runtime_error("SafeCornerSpot does not open " + std::string(kSafeCamera));
  }
  void openHatBox() {
    turn("LeftButton");
    open("HatShelfSpot");
    if (!showing(kHatCamera))
      throw std::runtime_error("HatShelfSpot does not open " + std::string(kHatCamera));
  }
  // Taps whatever shows at the middle of `target`'s collider in `camera`.
  void tapOn(const char* camera, const std::string& target, int times = 1) {
    const Collider* collider = named(target).getComponent<Collider>();
    if (collider == nullptr) throw std::runtime_error(target + " has no collider to tap");
    const Vec3 middle = collider->worldCenter();
    for (int k = 0; k < times; ++k) {
      w.tapAt(onScreen(camera, middle));
      w.frames(1);
    }
  }
  void ringTheTeaRound() {
    for (const char* push : {"BellPushL", "BellPushC", "BellPushR", "BellPushL", "BellPushC"})
      tapOn(kBellCamera, push);
    w.seconds(0.2);
  }
  void setSafe() {  // 3 9 0 6
    tapOn(kSafeCamera, "SafeDial1", 3);
    tapOn(kSafeCamera, "SafeDial2", 9);
    tapOn(kSafeCamera, "SafeDial4", 6);
    w.seconds(0.2);
  }
};

// The bells answer only once both covers are off: the mallet found and the letter lock open. Before
// that the taps reach a cover, which rattles, and the shared flag stays as it was.
struct BellCase {
  const char* name;
  std::vector<const char*> flags;
  bool opens;
};

class StaffBells : public Upstairs, public ::testing::WithParamInterface<BellCase> {};

TEST_P(StaffBells, RingOnlyInTheMarimbasTurn) {
  const BellCase& c = GetParam();
  start(3, {});
  for (const char* f : c.flags) *flag(f) = true;
  w.frames(1);
  openBells();
  const std::size_t rattles = played(sound::putting1);
  ringTheTeaRound();
  EXPECT_EQ(*flag("C_Order"), c.opens);
  EXPECT_EQ(showing("BellPanel"), !c.opens);
  EXPECT_EQ(showing("BellRecess"), c.opens);
  EXPECT_EQ(showing("FloorButton5"), c.opens) << "the car's floor-5 button lights with the bells";
  EXPECT_EQ(played(sound::clear), c.opens ? 1u : 0u);
  if (!c.opens) {
    EXPECT_GT(played(sound::putting1), rattles) << "a tap on a cover rattles it";
  }
}

INSTANTIATE_TEST_SUITE_P(Upstairs, StaffBells,
                         ::testing::Values(BellCase{"BothCovers", {}, false},
                                           BellCase{"LetterLockOpenOnly", {"C_CI"}, false},
                                           BellCase{"MalletOnly", {"C_Mallet"}, false},
                                           BellCase{"BothOff", {"C_CI", "C_Mallet"}, true}),
                         [](const ::testing::TestParamInfo<BellCase>& p) {
                           return std::string(p.param.name);
                         });

// Rung on the marimba first, the bells' panel is gone after a restart and its coin can still be taken.
TEST_F(Upstairs, TheMarimbaFirstLeavesTheRecessOpenWithItsCoin) {
  start(3, {"C_CI", "C_Mallet", "C_Order"});
  openBells();
  EXPECT_FALSE(showing("BellPanel"));
  EXPECT_TRUE(showing("BellRecess"));
  EXPECT_EQ(layer("BellCoin"), 0);
  tapOn(kBellCamera, "BellCoin");
  EXPECT_TRUE(*flag("item_Coin2"));
  EXPECT_EQ(layer("BellCoin"), 2);
  EXPECT_EQ(played(sound::GetItem), 1u);
}

// The safe is behind its panelling until floor 4's niche is unboarded; then the lift's code opens it,
// the floor-4 button lights, and the coin inside can be taken.
class ManagersSafe : public Upstairs, public ::testing::WithParamInterface<bool> {};

TEST_P(ManagersSafe, OpensOnlyOnceTheNicheIsUnboarded) {
  const bool unboarded = GetParam();
  start(5, {});
  *flag("C_Blockade") = unboarded;
  w.frames(1);
  openSafeCorner();
  EXPECT_EQ(showing("SafeShutter"), !unboarded);
  setSafe();
  EXPECT_EQ(*flag("C_Number"), unboarded);
  EXPECT_EQ(showing("WallSafeInside"), unboarded);
  EXPECT_EQ(showing("FloorButton4"), unboarded);
  if (unboarded) {
    tapOn(kSafeCamera, "SafeCoin");
    EXPECT_TRUE(*flag("item_Coin1"));
  }
}

INSTANTIATE_TEST_SUITE_P(Upstairs, ManagersSafe, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                           return p.param ? "NicheUnboarded" : "NicheBoarded";
                         });

// The tin takes one coin a tap, with the slot its word names selected: the first through the LENS slot
// with the binoculars, the rest through the GEAR slot with the crowbar. Without a selection it shakes.
// The lid opens once all three are in.
TEST_F(Upstairs, TheCoinTinTakesThreeCoinsAndOpens) {
  start(5, {"C_PutCoin", "item_Coin1", "item_Coin2", "item_Binoculars", "item_Bar"});
  openSafeCorner();
  tapOn(kSafeCamera, "TinTrayCoin");
  ASSERT_TRUE(*flag("item_Coin0"));
  const std::size_t shakes = played(sound::putting1);
  tapOn(kSafeCamera, "TinGearSlot");
  EXPECT_EQ(played(sound::putting1), shakes + 1);
  EXPECT_FALSE(*flag("C_CoinBox0"));

  select(2);
  tapOn(kSafeCamera, "TinLensSlot");
  EXPECT_TRUE(*flag("C_CoinBox0"));
  EXPECT_FALSE(*flag("item_Coin0"));
  EXPECT_TRUE(showing("TinCoin0"));
  EXPECT_FALSE(showing("Select (2)")) << "a placed coin ends the selection";
  const std::size_t jolts = played(sound::putting1);
  tapOn(kSafeCamera, "CoinTinLid");
  EXPECT_FALSE(showing("CoinTinNote"));
  EXPECT_EQ(played(sound::putting1), jolts + 1) << "a tap on the lid before the coins are in jolts the tin";
  for (int coin = 1; coin <= 2; ++coin) {
    select(4);
    tapOn(kSafeCamera, "TinGearSlot");
    EXPECT_TRUE(showing("TinCoin" + std::to_string(coin)));
  }
  EXPECT_TRUE(*flag("C_CoinBox"));
  EXPECT_TRUE(showing("CoinTinNote"));
  EXPECT_TRUE(*flag("item_Bar")) << "the crowbar is only held up, not used";
  const Vec3 shut = named("CoinTinLid").localPosition();
  tapOn(kSafeCamera, "CoinTinLid");
  EXPECT_NE(named("CoinTinLid").localPosition().z, shut.z);
}

// The tin's own coin lies there only once the balloon's coin is in the vending machine, so the tin can
// never take the coin the escape needs; and should the tin's coin go into the vending machine instead,
// it lies by the tin again, so the tin can always be filled.
TEST_F(Upstairs, TheTinsOwnCoinNeverStandsInForTheBalloonsAndComesBackIfSpent) {
  start(5, {"C_Coin0", "item_Coin0"});
  openSafeCorner();
  EXPECT_EQ(layer("TinTrayCoin"), 2);
  *flag("item_Coin0") = false;
  *flag("C_PutCoin") = true;
  w.frames(1);
  EXPECT_EQ(layer("TinTrayCoin"), 0);
  tapOn(kSafeCamera, "TinTrayCoin");
  EXPECT_TRUE(*flag("item_Coin0"));
  EXPECT_EQ(layer("TinTrayCoin"), 2);
  *flag("item_Coin0") = false;  // spent in the vending machine's slot
  w.frames(1);
  EXPECT_EQ(layer("TinTrayCoin"), 0);
}

// Filled before a restart: the coins stand in their windows, the note lies under the lid, and none of
// the three coins lies about any more.
TEST_F(Upstairs, AFilledTinComesBackFilled) {
  start(5, {"C_PutCoin", "C_Order", "C_Blockade", "C_Number", "C_CoinBox0", "C_CoinBox1", "C_CoinBox2",
            "C_CoinBox"});
  for (const char* coin : {"TinCoin0", "TinCoin1", "TinCoin2", "CoinTinNote"})
    EXPECT_TRUE(showing(coin)) << coin;
  EXPECT_EQ(layer("TinTrayCoin"), 2);
  EXPECT_EQ(layer("SafeCoin"), 2);
  EXPECT_EQ(layer("BellCoin"), 2);
}

// The hat box opens with the small key while the ladder's slot is selected. Whichever of the porter's
// chest and the hat box takes the small key a new game starts with, the porter's spare hangs by the box
// for the other one; once both are open it is gone. Without the key or the ladder held up, the lid shakes.
TEST_F(Upstairs, TheHatBoxTakesTheNewGamesKeyAndTheSpareServesTheChest) {
  start(5, {"C_Ladder", "item_Ladder", "item_Key"});
  openHatBox();
  EXPECT_EQ(layer("SpareKey"), 2) << "no spare while the small key is carried";
  const std::size_t shakes = played(sound::putting1);
  tapOn(kHatCamera, "HatBox");
  EXPECT_EQ(played(sound::putting1), shakes + 1) << "the ladder not held up: the lid shakes";
  EXPECT_FALSE(*flag("C_DefaultBox"));
  select(3);
  tapOn(kHatCamera, "HatBox");
  EXPECT_TRUE(*flag("C_DefaultBox"));
  EXPECT_FALSE(*flag("item_Key"));
  EXPECT_TRUE(*flag("item_Ladder"));
  EXPECT_FALSE(showing("Select (3)"));
  EXPECT_EQ(layer("SpareKey"), 0) << "the porter's chest still needs a key";
  tapOn(kHatCamera, "SpareKey");
  EXPECT_TRUE(*flag("item_Key"));
  *flag("item_Key") = false;  // the spare turned in the chest's padlock
  *flag("C_PChest") = true;
  w.frames(1);
  EXPECT_EQ(layer("SpareKey"), 2);
  const Vec3 shut = named("HatBoxLid").localPosition();
  tapOn(kHatCamera, "HatBox");
  const Vec3 moved = named("HatBoxLid").localPosition() - shut;
  EXPECT_GT(moved.x * moved.x + moved.y * moved.y + moved.z * moved.z, 0.01f) << "the lid lifts off";
}

TEST_F(Upstairs, AfterTheChestTheSpareKeyOpensTheHatBox) {
  start(5, {"C_PChest", "C_Ladder", "item_Ladder"});
  *flag("item_Key") = false;  // the new game's key turned in the chest's padlock
  w.frames(1);
  openHatBox();
  select(3);
  tapOn(kHatCamera, "HatBox");
  EXPECT_FALSE(*flag("C_DefaultBox")) << "no key yet";
  tapOn(kHatCamera, "SpareKey");
  EXPECT_TRUE(showing("Select (3)")) << "a refused tap leaves the ladder held up";
  tapOn(kHatCamera, "HatBox");
  EXPECT_TRUE(*flag("C_DefaultBox"));
  EXPECT_EQ(layer("SpareKey"), 2);
}

// Every tap target here takes a thumb in the close-up that shows it, and its centre is clear of the
// on-screen controls: on the 9:16 screen and on a taller phone.
class UpstairsScreens : public Upstairs, public ::testing::WithParamInterface<Vec2> {};

INSTANTIATE_TEST_SUITE_P(Upstairs, UpstairsScreens, ::testing::Values(Vec2{1080, 1920}, Vec2{1080, 2400}));

TEST_P(UpstairsScreens, CloseUpTargetsFitAThumbAndStayClearOfTheControls) {
  w->device().setScreenSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
  std::ostringstream problems;
  const auto audit = [&](const char* cameraName, std::initializer_list<const char*> targets) {
    const std::vector<Rect> controls = shownControls(*w);
    ASSERT_FALSE(controls.empty());
    const Camera* camera = named(cameraName).getComponent<Camera>();
    for (const char* target : targets)
      reportThumbProblems(problems, *camera, cameraName, named(target), target, controls);
  };
  start(3, {});
  openBells();
  audit(kBellCamera, {"BellFlap", "BellShutter", "BellPushL", "BellPushC", "BellPushR", "BellCoin"});
  start(5, {});
  openSafeCorner();
  audit(kSafeCamera, {"SafeShutter", "SafeDial1", "SafeDial2", "SafeDial3", "SafeDial4", "SafeCoin",
                      "TinTrayCoin", "TinGearSlot", "TinLensSlot", "TinLidLatch", "CoinTinLid"});
  start(5, {});
  openHatBox();
  audit(kHatCamera, {"HatBox", "SpareKey"});
  EXPECT_EQ(problems.str(), "");
}

}  // namespace
}  // namespace ff::test
