// The whole walkthrough plays on phones and tablets held either way: every tap target stays on the
// screen and every button where a finger finds it, whatever the screen's shape.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "app/game/Game.h"
#include "app/game/ScriptRunner.h"
#include "platform/Diagnostics.h"
#include "platform/FileSystem.h"
#include "state/SaveData.h"

namespace ff {
namespace {

class ScreenShapesTest : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  void TearDown() override {
    SaveData::resetForTests();
    SaveData::configureDefault();
  }
};

TEST_P(ScreenShapesTest, TheWalkthroughsPlayToTheEnd) {
  const auto [width, height] = GetParam();
  // The whole game, and the return to the title and continue (the item close-up over the buttons).
  for (const char* walk : {"new-game.txt", "continue.txt"}) {
    MemoryFileSystem disk;
    GameOptions options;
    options.dataDirectory = "/data";
    options.screenWidth = width;
    options.screenHeight = height;
    WorldServices services;
    services.files = &disk;
    SaveData::resetForTests();
    Game game(options, std::move(services));
    ASSERT_FALSE(game.start().has_value());
    std::ifstream script(std::string(FF_SOURCE_DIR) + "/tests/walkthrough/" + walk);
    ASSERT_TRUE(script) << walk;
    std::ostringstream out;
    ScriptRunner runner(game.world());
    EXPECT_TRUE(runner.run(script, out).ok()) << walk << ":\n" << out.str();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapesTest,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{1920, 1080},
                                           std::pair{1000, 1000}, std::pair{1440, 3200},
                                           std::pair{2048, 1536}),
                         [](const auto& screen) {
                           return std::to_string(screen.param.first) + "x" +
                                  std::to_string(screen.param.second);
                         });

}  // namespace
}  // namespace ff
