// A player's progress outlives the process: the real game plays segments of the walkthrough, the
// process ends, a new one starts on the same data directory, and Continue finds the game as it was left.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "ads/InterstitialAdScript.h"
#include "app/game/Game.h"
#include "app/game/ScriptRunner.h"
#include "inventory/ItemListCameraController.h"
#include "platform/Camera.h"
#include "platform/FileSystem.h"
#include "platform/GameObject.h"
#include "platform/TextMesh.h"
#include "platform/World.h"
#include "state/SaveData.h"

namespace ff {
namespace {

// Plays the real game in separate runs over one in-memory disk and checks what a later run makes
// of the files an earlier one wrote. Each play call builds a fresh Game, feeds it a script, hands
// its world to a callback and destroys the Game on return. The static SaveData is reset before
// every run, so progress can reach the next run only through disk_. That member lives as long as
// the fixture, which gtest makes anew for each test, so runs share files within a test but not
// between tests.
class Restart : public ::testing::Test {
 protected:
  // SaveData and the iAd flag are static and outlive both the Game and the fixture, so they are
  // put back here for whatever test runs next in the same binary. gtest also calls this when a
  // failed ASSERT has left the test body early.
  void TearDown() override {
    SaveData::resetForTests();
    SaveData::configureDefault();
    InterstitialAdScript::iAd = false;
  }
  // One run of the game, from its start at the title, playing a script on this machine's disk; `look`
  // sees the world as the script leaves it.
  template <class Look = void (*)(World&)>
  ScriptResult play(
      const std::string& script, std::string& out, Look look = [](World&) {}) {
    SaveData::resetForTests();  // a new process: nothing of the last run is in memory
    GameOptions options;
    // The first test looks for the record at /data/SaveData, so a change of directory here has to
    // be made there as well.
    options.dataDirectory = "/data";
    options.language = SystemLanguage::English;
    WorldServices services;
    // The game only borrows the disk. The Game is a local of this function and the disk a member
    // of the fixture, so the pointer stays valid for the whole run and the files remain once the
    // Game is gone.
    services.files = &disk_;
    Game game(options, std::move(services));
    // An ASSERT cannot be used here, because it returns without a value and this function returns
    // a result. A failed start is therefore recorded as a failure and the script still runs.
    EXPECT_FALSE(game.start().has_value());
    std::istringstream in(script);
    std::ostringstream log;
    const ScriptResult result = ScriptRunner(game.world()).run(in, log);
    out = log.str();
    // This has to come after the script and before the return, which destroys the Game and its
    // world. A callback must copy out what it needs, as the maps of bools do; a pointer to an
    // object kept from here would dangle in the test.
    look(game.world());
    return result;
  }
  MemoryFileSystem disk_;
};

// A segment of the walkthrough.
std::string segment(const char* name) {
  // The path starts from the source directory given by the build, so it does not depend on where
  // the test is launched. A file that cannot be opened gives an empty string rather than an error.
  std::ifstream in(std::string(FF_SOURCE_DIR) + "/tests/walkthrough/parts/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(Restart, ContinueInANewProcessRestoresTheCar) {
  std::string out;
  // An ASSERT, because without a completed first run there is no progress for the second to
  // continue.
  ASSERT_TRUE(play(segment("01-start.txt"), out).ok()) << out;
  // Checked between the runs to tell two failures apart: a record that was not written stops the
  // test here, one that was written but not restored fails in the second script.
  ASSERT_TRUE(disk_.exists("/data/SaveData"));

  // The first expectation comes before ContinueButton, so the flag must already have been read
  // from disk while the title shows. The layer lines tell the two cards apart: the one picked up
  // is on layer 2, where taken things go, and the one set in its place is on layer 0, where it is
  // seen.
  const ScriptResult second = play(
      "expect C_SetKeyCard true\n"
      "press ContinueButton\n"
      "wait 1\n"
      "expect active Main Camera true\n"
      "expect floorNumber 1\n"
      "expect item_KeyCard false\n"
      "expect layer KeyCard 2\n"
      "expect layer Set_KeyCard 0\n"
      "expect active Item_KeyCard false\n"
      "expect active FloorButton1 true\n"
      "expect layer FloorLabel1 2\n"
      "expect layer FloorIndicator 0\n"
      "expect active PHintArrow true\n"
      // With the card in, the floor sign walks into the room, where the arrow is put away.
      "tap 1F\n"
      "wait 0.5\n"
      "expect layer PHintArrowHead 2\n",
      out);
  EXPECT_TRUE(second.ok()) << out;
  // Only the expect lines count: eleven before the tap on 1F and one after it make 12, while
  // press, wait and tap add nothing. Adding or removing an expect line means changing this number.
  EXPECT_EQ(second.passed, 12) << out;
}

// Whether each object of the room restore shows (active and off the hidden layer), by its field.
std::map<std::string, bool> restoredThings(World&) {
  using C = ItemListCameraController;
  // Pointers to members are not tied to one controller, so the same table reads the controller of
  // either run. The string is the key by which the two runs are matched and must stay unique, or a
  // later entry would overwrite an earlier one. A thing not listed here is not compared.
  static const std::pair<const char*, GameObject * C::*> kThings[] = {{"KeyCard", &C::KeyCard},
                                                                      {"Set_KeyCard", &C::Set_KeyCard},
                                                                      {"Towel", &C::Towel},
                                                                      {"Trowel", &C::Trowel},
                                                                      {"SoilHole", &C::SoilHole},
                                                                      {"BlueKey", &C::BlueKey},
                                                                      {"BLock", &C::BLock},
                                                                      {"Pencil", &C::Pencil},
                                                                      {"Paint", &C::Paint},
                                                                      {"Scissors", &C::Scissors},
                                                                      {"Battery1", &C::Battery1},
                                                                      {"Battery2", &C::Battery2},
                                                                      {"Choushin", &C::Choushin},
                                                                      {"SetChoushin", &C::SetChoushin},
                                                                      {"O2Clock", &C::O2Clock},
                                                                      {"O2Clock1", &C::O2Clock1},
                                                                      {"Calendar", &C::Calendar},
                                                                      {"SetBattery1", &C::SetBattery1},
                                                                      {"SetBattery2", &C::SetBattery2},
                                                                      {"SwitchOff", &C::SwitchOff},
                                                                      {"SwitchOn", &C::SwitchOn},
                                                                      {"BlackLight", &C::BlackLight},
                                                                      {"SetCalendar", &C::SetCalendar},
                                                                      {"FlashDrive", &C::FlashDrive},
                                                                      {"SetFlashDrive", &C::SetFlashDrive},
                                                                      {"ElevatorView", &C::ElevatorView},
                                                                      {"BlackKey", &C::BlackKey},
                                                                      {"Balloon", &C::Balloon},
                                                                      {"Coin0", &C::Coin0},
                                                                      {"WhiteKey", &C::WhiteKey},
                                                                      {"Mallet", &C::Mallet},
                                                                      {"CIHint", &C::CIHint},
                                                                      {"Binoculars", &C::Binoculars},
                                                                      {"Ice", &C::Ice},
                                                                      {"Cutter", &C::Cutter},
                                                                      {"RedKey", &C::RedKey},
                                                                      {"CBox", &C::CBox},
                                                                      {"CBox1", &C::CBox1},
                                                                      {"Driver", &C::Driver},
                                                                      {"BookshelfLid", &C::BookshelfLid},
                                                                      {"Bolt5", &C::Bolt5},
                                                                      {"Lid5", &C::Lid5},
                                                                      {"Slider", &C::Slider},
                                                                      {"GearLid", &C::GearLid},
                                                                      {"Cabinet", &C::Cabinet},
                                                                      {"Gear5", &C::Gear5},
                                                                      {"KeyIZ", &C::KeyIZ},
                                                                      {"Ladder", &C::Ladder},
                                                                      {"ChainLock", &C::ChainLock},
                                                                      {"SetLadder", &C::SetLadder},
                                                                      {"SetLadder1", &C::SetLadder1},
                                                                      {"Bolt1", &C::Bolt1},
                                                                      {"Lid1", &C::Lid1},
                                                                      {"Gear1", &C::Gear1},
                                                                      {"Bolt2", &C::Bolt2},
                                                                      {"Lid2", &C::Lid2},
                                                                      {"Gear2", &C::Gear2},
                                                                      {"Bolt3", &C::Bolt3},
                                                                      {"Lid3", &C::Lid3},
                                                                      {"Gear3", &C::Gear3},
                                                                      {"ELid", &C::ELid},
                                                                      {"Gear4", &C::Gear4},
                                                                      {"SetGear1", &C::SetGear1},
                                                                      {"SetGear2", &C::SetGear2},
                                                                      {"SetGear3", &C::SetGear3},
                                                                      {"SetGear4", &C::SetGear4},
                                                                      {"SetGear5", &C::SetGear5},
                                                                      {"Bar", &C::Bar},
                                                                      {"Blockade", &C::Blockade}};
  std::map<std::string, bool> out;
  // The controller is reached through its static instance, not through the world passed in, so the
  // call belongs inside the play callback, while the scene is alive. With no controller the map
  // comes back empty.
  const C* bar = C::instance;
  if (bar == nullptr) return out;
  // A thing can be hidden by being inactive, itself or through a parent, or by being moved to the
  // hidden layer while still active, so both are tested: an active object on the hidden layer
  // gives false. A field holding no object is left out of the map instead of being recorded as
  // hidden.
  for (const auto& [name, member] : kThings)
    if (const GameObject* o = bar->*member) out[name] = o->activeInHierarchy() && o->layer() != kHiddenLayer;
  return out;
}

// The first two floors played through (rows 1 to 21) in one run; in the next, the car stands at the floor
// it was left at, and every thing of the room restore shows or hides as the player left it. (Lids and
// devices opened in play start closed again, as the game means them to.)
TEST_F(Restart, ContinueAfterTwoFloorsShowsAndHidesEverythingAsItWasLeft) {
  std::string out;
  std::map<std::string, bool> left;
  // The three segments are joined into one script without a restart between them, so the snapshot
  // holds what play itself produced, not what a restore did. The strings are joined as they are,
  // so each segment file must end with a newline or its last command runs into the next segment's
  // first.
  const ScriptResult first =
      play(segment("01-start.txt") + segment("03-floor1.txt") + segment("07-floor2.txt"), out,
           [&](World& world) { left = restoredThings(world); });
  // Stops here because a walk that broke off would leave a snapshot of some halfway state, and
  // comparing with it would mean nothing.
  ASSERT_TRUE(first.ok()) << out;
  std::map<std::string, bool> restored;
  // The flag belongs to the last row of floor 2, so finding it true shows that the record reaches
  // the end of the walk. The wait lets the scene load before the callback reads it.
  const ScriptResult second = play("press ContinueButton\nwait 1\nexpect C_SetFlashDrive true\n", out,
                                   [&](World& world) { restored = restoredThings(world); });
  ASSERT_TRUE(second.ok()) << out;
  // Mismatches are gathered into one text, so a single failure names all of them with their
  // direction.
  std::ostringstream differences;
  // The count test comes first because indexing a map with a missing key would insert it as false
  // and look like a hidden thing. Only things found in both runs are compared: true before and
  // false now reads as left shown, restored hidden.
  for (const auto& [name, was] : left)
    if (restored.count(name) != 0 && restored[name] != was)
      differences << "\n  " << name
                  << (was ? ": left shown, restored hidden" : ": left hidden, restored shown");
  // Guards the check below, which would also pass if nothing had been compared. Of the 69 entries
  // in the table, at least 41 must have had an object in the first run.
  EXPECT_GT(left.size(), 40u);
  EXPECT_TRUE(differences.str().empty()) << differences.str();
}

}  // namespace
}  // namespace ff
