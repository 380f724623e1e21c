#if defined(FF_HAS_FRONTEND) && defined(FF_GAME_BINARY)
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/game/Game.h"
#include "frontend/ScreenshotFile.h"

namespace ff {
namespace {

template <class Predicate>
std::size_t countPixels(const Picture& p, Predicate predicate) {
  std::size_t n = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) n += predicate(p.at(x, y)) ? 1 : 0;
  return n;
}

// Runs the game's real window on a virtual display for a few frames and looks at what it drew.
class WindowSmokeTest : public ::testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    // Mesa and SDL keep allocations to the end of the process, which the leak checker reports.
    GTEST_SKIP() << "the window runs outside the sanitizers";
#endif
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    dir = std::filesystem::temp_directory_path() /
          ("ff-window-" + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }
  // Under Xvfb, or with SDL's offscreen driver (Mesa's GL ES without any X server).
  Picture run(bool xvfb, const std::string& environment, const std::string& arguments,
              const std::string& shot) {
    const std::string launcher = xvfb ? "xvfb-run -a " : "SDL_VIDEODRIVER=offscreen ";
    const std::string command = environment + " FF_SCREENSHOT='" + (dir / shot).string() +
                                "' ALSOFT_DRIVERS=null " + launcher + "'" FF_GAME_BINARY "' --data-dir '" +
                                (dir / "data").string() + "' " + arguments + " > '" + (dir / "log").string() +
                                "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream log(dir / "log");
    const std::string output((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_EQ(status, 0) << output;
    auto picture = readScreenshot((dir / shot).string());
    if (!picture) {
      ADD_FAILURE() << "no screenshot " << shot << "\n" << output;
      return {};
    }
    return *picture;
  }
  std::filesystem::path dir;
};

// One test, so that two virtual displays are never started at once (xvfb-run -a can race).
TEST_F(WindowSmokeTest, TheSmokeSceneShowsWhatItShouldAndTheGameOpensOnItsTitle) {
  const std::string content = std::string(FF_SOURCE_DIR) + "/tests/frontend/content";
  const Picture p = run(true, "FF_FRAMES=3", "--content '" + content + "'", "scene.png");
  ASSERT_EQ(p.width, 540);
  ASSERT_EQ(p.height, 960);
  EXPECT_GT(colourCount(p), 200u);  // shading, text edges and multisampled edges
  // The magenta wall on layer 2 stands right in front of the camera: not one pixel of it shows.
  EXPECT_EQ(countPixels(p, [](auto c) { return c[0] > 200 && c[1] < 60 && c[2] > 200; }), 0u);
  EXPECT_GT(countPixels(p, [](auto c) { return c[0] > 150 && c[1] < 70 && c[2] < 60; }),
            2000u);  // the red box
  // The marker ring over the close-up picture at the lower left.
  EXPECT_GT(countPixels(p, [](auto c) { return c[0] > 220 && c[1] < 80 && c[2] < 60; }), 300u);

  // Quality 0 draws at a lower resolution without multisampling: the same scene, visibly softer.
  const Picture low = run(false, "FF_FRAMES=3 FF_QUALITY=0", "--content '" + content + "'", "low.png");
  ASSERT_EQ(low.width, 540);
  EXPECT_NE(low.rgba, p.rgba);
  EXPECT_EQ(countPixels(low, [](auto c) { return c[0] > 200 && c[1] < 60 && c[2] > 200; }), 0u);

  // The game itself, from its title scene: not blank, and not the smoke scene.
  const Picture title = run(false, "FF_FRAMES=5", "", "title.png");
  ASSERT_EQ(title.width, 540);
  EXPECT_GT(colourCount(title), 10u);
  EXPECT_NE(title.rgba, p.rgba);
  // The title's awake puts back the saved quality (high for a new player); FF_QUALITY wins over it.
  const Picture lowTitle = run(false, "FF_FRAMES=5 FF_QUALITY=0", "", "title-low.png");
  ASSERT_EQ(lowTitle.width, 540);
  EXPECT_NE(lowTitle.rgba, title.rgba);

  // --screen sizes the window as it sizes the headless screen, the phone's own size included.
  const Picture phone = run(false, "FF_FRAMES=2", "--screen 1080x1920", "phone.png");
  EXPECT_EQ(phone.width, 1080);
  EXPECT_EQ(phone.height, 1920);
}

}  // namespace
}  // namespace ff
#endif
