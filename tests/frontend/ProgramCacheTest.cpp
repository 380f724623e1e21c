/*
 * Starts the game binary three times on one cache folder: first with the cache empty, then with
 * the programs the first run kept, then after the test has damaged them. The order matters, since
 * each run works on what the one before left, and the first run's pixels are the reference for the
 * other two.
 */
#if defined(FF_HAS_FRONTEND) && defined(FF_GAME_BINARY)
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "frontend/ScreenshotFile.h"

namespace ff {
namespace {

namespace fs = std::filesystem;

// The shader programs kept between runs: a run from the cache draws what a run that compiled them drew,
// and binaries the driver refuses (damaged, cut short, empty) are built again and replaced.
TEST(ProgramCache, ARunFromTheCacheDrawsTheSameAndDamagedBinariesAreBuiltAgain) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the window runs outside the sanitizers";
#endif
  const fs::path dir = fs::temp_directory_path() / ("ff-programs-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string content = std::string(FF_SOURCE_DIR) + "/tests/frontend/content";
  auto run = [&](const std::string& shot) {
    // XDG_CACHE_HOME points the cache into the test's own folder, so the first run finds nothing
    // kept there.
    const std::string command =
        "XDG_CACHE_HOME='" + (dir / "cache").string() +
        "' SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null FF_FRAMES=3 FF_SCREENSHOT='" +
        (dir / shot).string() + "' '" FF_GAME_BINARY "' --content '" + content + "' --data-dir '" +
        (dir / "data").string() + "' > '" + (dir / "log").string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << std::ifstream(dir / "log").rdbuf();
    return readScreenshot((dir / shot).string());
  };
  const auto compiled = run("compiled.png");
  const fs::path programs = dir / "cache" / "fivefloors" / "programs";
  ASSERT_TRUE(fs::is_directory(programs));
  std::size_t kept = 0;
  for (const auto& entry : fs::directory_iterator(programs))
    kept += entry.path().extension() == ".bin" ? 1 : 0;
  EXPECT_GE(kept, 3u) << "the 2D and 3D programs of the smoke scene";

  const auto cached = run("cached.png");
  ASSERT_TRUE(compiled && cached);
  EXPECT_EQ(cached->rgba, compiled->rgba);

  int i = 0;
  for (const auto& entry : fs::directory_iterator(programs)) {
    const fs::path file = entry.path();
    // The files take turns at three kinds of damage: the first gets other text, the second is cut
    // to half, the third is emptied. Three files are enough for one of each.
    if (i % 3 == 0) std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a program";
    if (i % 3 == 1) fs::resize_file(file, fs::file_size(file) / 2);
    if (i % 3 == 2) std::ofstream(file, std::ios::binary | std::ios::trunc);
    ++i;
  }
  const auto rebuilt = run("rebuilt.png");
  ASSERT_TRUE(rebuilt);
  EXPECT_EQ(rebuilt->rgba, compiled->rgba);
  // The text written above is 13 bytes and an emptied file 0, so neither passes 64 unless the run
  // replaced it.
  for (const auto& entry : fs::directory_iterator(programs))
    EXPECT_GT(fs::file_size(entry.path()), 64u) << entry.path() << " was written again";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace ff
#endif
