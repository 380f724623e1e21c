#if defined(FF_HAS_FRONTEND) && defined(FF_GAME_BINARY)
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "frontend/ScreenshotFile.h"

namespace ff {
namespace {

// The frame the renderer makes by culling what no camera sees, sorting and merging the rooms' fixed
// parts, against the frame of everything drawn on its own in the scene's order (FF_RENDER_PLAIN=1).
class RenderCompareTest : public ::testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the window runs outside the sanitizers";
#endif
    dir = std::filesystem::temp_directory_path() / ("ff-render-compare-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
  }
  void TearDown() override {
    if (!dir.empty() && !HasFailure()) std::filesystem::remove_all(dir);
  }
  // Plays the comparison script at a quality, in one folder per way of drawing.
  void play(const std::string& name, const std::string& environment) {
    const std::filesystem::path run = dir / name;
    std::filesystem::create_directories(run);
    const std::string command = "cd '" + run.string() +
                                "' && SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null " + environment +
                                " '" FF_GAME_BINARY "' --fast --data-dir data --script '" + FF_SOURCE_DIR +
                                "/tests/frontend/scripts/render-compare.txt' > log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(run / "log").rdbuf();
  }
  Picture shot(const std::string& run, const std::string& name) {
    const auto p = readScreenshot((dir / run / (name + ".png")).string());
    EXPECT_TRUE(p) << run << "/" << name;
    return p ? *p : Picture{};
  }
  std::filesystem::path dir;
};

struct Difference {
  std::size_t pixels = 0;  // pixels with a channel more than `tolerance` apart
  int largest = 0;
};
Difference difference(const Picture& a, const Picture& b, int tolerance) {
  Difference d;
  if (a.rgba.size() != b.rgba.size()) return {a.rgba.size() / 4, 255};
  for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
    int worst = 0;
    for (std::size_t c = 0; c < 3; ++c)
      worst = std::max(worst, std::abs(int{a.rgba[i + c]} - int{b.rgba[i + c]}));
    d.largest = std::max(d.largest, worst);
    if (worst > tolerance) ++d.pixels;
  }
  return d;
}

TEST_F(RenderCompareTest, CulledSortedAndMergedFramesMatchTheFramesOfEverythingDrawnOnItsOwn) {
  const char* names[] = {"room", "board", "board-lit", "shelf", "shelf-taken"};
  for (const char* quality : {"1", "0"}) {
    SCOPED_TRACE(std::string("quality ") + quality);
    const std::string q = std::string("FF_QUALITY=") + quality;
    play(std::string("fast") + quality, q);
    play(std::string("plain") + quality, q + " FF_RENDER_PLAIN=1");
    if (HasFatalFailure()) return;
    for (const char* name : names) {
      const Picture fast = shot(std::string("fast") + quality, name);
      const Picture plain = shot(std::string("plain") + quality, name);
      ASSERT_GT(fast.width, 0);
      // Merged parts are placed on the CPU, not by the GPU: their pixels may round to one step either
      // way, and where two surfaces meet a sample may fall to the other one.
      const Difference d = difference(fast, plain, 3);
      EXPECT_LE(d.pixels, fast.rgba.size() / 4 / 1000) << name << ": largest difference " << d.largest;
    }
    // What the game changes shows in the merged frame as in the plain one: the button lit up, the key
    // card gone from the shelf (each changes a patch of the close-up).
    for (const auto& [before, after] : {std::pair{"board", "board-lit"}, std::pair{"shelf", "shelf-taken"}}) {
      const std::string run = std::string("fast") + quality;
      const Picture a = shot(run, before), b = shot(run, after);
      EXPECT_GT(difference(a, b, 24).pixels, 500u) << before << " and " << after << " look the same";
    }
  }
}

}  // namespace
}  // namespace ff
#endif
