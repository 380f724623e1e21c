// A player's progress outlives the process: the real game plays the walkthrough's first segment (the key
// card found and put into the reader), the process ends, a new one starts on the same data directory,
// and Continue finds the car as it was left.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ads/InterstitialAdScript.h"
#include "app/game/Game.h"
#include "app/game/ScriptRunner.h"
#include "platform/FileSystem.h"
#include "state/SaveData.h"

namespace ff {
namespace {

class Restart : public ::testing::Test {
 protected:
  void TearDown() override {
    SaveData::resetForTests();
    SaveData::configureDefault();
    InterstitialAdScript::iAd = false;
  }
  // One run of the game, from its start at the title, playing a script on this machine's disk.
  ScriptResult play(const std::string& script, std::string& out) {
    SaveData::resetForTests();  // a new process: nothing of the last run is in memory
    GameOptions options;
    options.dataDirectory = "/data";
    options.language = SystemLanguage::English;
    WorldServices services;
    services.files = &disk_;
    Game game(options, std::move(services));
    EXPECT_FALSE(game.start().has_value());
    std::istringstream in(script);
    std::ostringstream log;
    const ScriptResult result = ScriptRunner(game.world()).run(in, log);
    out = log.str();
    return result;
  }
  MemoryFileSystem disk_;
};

TEST_F(Restart, ContinueInANewProcessRestoresTheCar) {
  std::ifstream segment(std::string(FF_SOURCE_DIR) + "/tests/walkthrough/parts/01-start.txt");
  std::stringstream first;
  first << segment.rdbuf();
  std::string out;
  ASSERT_TRUE(play(first.str(), out).ok()) << out;
  ASSERT_TRUE(disk_.exists("/data/SaveData"));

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
  EXPECT_EQ(second.passed, 12) << out;
}

}  // namespace
}  // namespace ff
