#if defined(FF_HAS_FRONTEND) && defined(FF_GAME_BINARY)
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "frontend/ScreenshotFile.h"

namespace ff {
namespace {

// The mean brightness of the title's backdrop in the margin left of the buttons (no interface there).
double backdropBrightness(const Picture& p) {
  double sum = 0;
  int n = 0;
  for (int y = 600; y < 900; ++y)
    for (int x = 5; x < 40; ++x, ++n) {
      const auto c = p.at(x, y);
      sum += (c[0] + c[1] + c[2]) / 3.0;
    }
  return sum / n;
}

// The title's first frames, from a fresh start on the deterministic clock: the first shows the title
// over the camera's background while the models are read; when they arrive (the second frame) the
// backdrop fades in from that background instead of appearing at once.
TEST(TitleBackdrop, FadesInFromTheBackgroundWhenItsModelsArrive) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the window runs outside the sanitizers";
#endif
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("ff-backdrop-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const int frames[] = {1, 2, 8, 16};
  std::string shots;
  for (int f : frames) shots += std::to_string(f) + ":" + (dir / (std::to_string(f) + ".png")).string() + ";";
  shots.pop_back();
  const std::string command =
      "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null FF_WINDOW=540x960 FF_QUALITY=1 '" FF_GAME_BINARY
      "' --data-dir '" +
      (dir / "data").string() + "' --frames 16 --shots '" + shots + "' > '" + (dir / "log").string() +
      "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(dir / "log").rdbuf();
  double brightness[4] = {};
  for (int i = 0; i < 4; ++i) {
    const auto p = readScreenshot((dir / (std::to_string(frames[i]) + ".png")).string());
    ASSERT_TRUE(p) << "frame " << frames[i];
    brightness[i] = backdropBrightness(*p);
  }
  std::filesystem::remove_all(dir);
  EXPECT_NEAR(brightness[1], brightness[0], 6.0) << "the backdrop popped in on the frame its models arrived";
  EXPECT_GT(brightness[2], brightness[1] + 3.0) << "half way through the fade";
  EXPECT_GT(brightness[3], brightness[2] + 3.0) << "the fade ends with the whole backdrop";
  EXPECT_GT(brightness[3], brightness[0] + 30.0) << "the backdrop shows in the end";
}

// The pages of the hint views are screenshots drawn after many steps without drawing
// (FF_DRAW_SHOTS_ONLY): the fade runs on the game's clock from the first frame, so such a shot shows the
// backdrop whole, as the last frame of the fade does, not the background it fades in from.
TEST(TitleBackdrop, AShotDrawnLongAfterTheFirstFrameShowsTheBackdropWhole) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the window runs outside the sanitizers";
#endif
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("ff-backdrop-shot-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "script.txt") << "wait 1\nscreenshot " << (dir / "shot.png").string() << "\n";
  const std::string run = "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null FF_WINDOW=540x960 FF_QUALITY=1 ";
  const std::string game = "'" FF_GAME_BINARY "' --data-dir '" + (dir / "data").string() + "' ";
  const std::string log = " > '" + (dir / "log").string() + "' 2>&1";
  ASSERT_EQ(std::system((run + "FF_DRAW_SHOTS_ONLY=1 " + game + "--fast --script '" +
                         (dir / "script.txt").string() + "'" + log)
                            .c_str()),
            0)
      << std::ifstream(dir / "log").rdbuf();
  ASSERT_EQ(std::system(
                (run + game + "--frames 40 --shots '40:" + (dir / "whole.png").string() + "'" + log).c_str()),
            0)
      << std::ifstream(dir / "log").rdbuf();
  const auto shot = readScreenshot((dir / "shot.png").string());
  const auto whole = readScreenshot((dir / "whole.png").string());
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(shot && whole);
  EXPECT_NEAR(backdropBrightness(*shot), backdropBrightness(*whole), 3.0)
      << "the shot caught the backdrop fading in";
}

}  // namespace
}  // namespace ff
#endif
