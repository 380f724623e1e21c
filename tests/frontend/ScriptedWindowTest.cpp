#if defined(FF_HAS_FRONTEND) && defined(FF_GAME_BINARY)
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "frontend/ScreenshotFile.h"

namespace ff {
namespace {

// Plays scripts in the game's real window with SDL's offscreen driver (Mesa's GL ES, no X server)
// and OpenAL Soft writing what it plays to a wave file.
class ScriptedWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    // Mesa and SDL keep allocations to the end of the process, which the leak checker reports.
    GTEST_SKIP() << "the window runs outside the sanitizers";
#endif
    dir = std::filesystem::temp_directory_path() /
          ("ff-scripted-" + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "alsoft.conf") << "[general]\ndrivers=wave\ndither=false\nsample-type=int16\n"
                                       << "[wave]\nfile=" << (dir / "sound.wav").string() << "\n";
  }
  void TearDown() override {
    if (!dir.empty() && !HasFailure()) std::filesystem::remove_all(dir);
  }
  // Runs the game on a script inside `dir`, so that its screenshots land there; returns its output.
  std::string play(const std::string& script, const std::string& arguments, int* status) {
    std::ofstream(dir / "script.txt") << script;
    const std::string command = "cd '" + dir.string() + "' && SDL_VIDEODRIVER=offscreen ALSOFT_CONF='" +
                                (dir / "alsoft.conf").string() + "' '" FF_GAME_BINARY "' --data-dir '" +
                                (dir / "data").string() + "' --script script.txt " + arguments +
                                " > log 2>&1";
    *status = std::system(command.c_str());
    std::ifstream log(dir / "log");
    return {std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
  }
  std::filesystem::path dir;
};

TEST_F(ScriptedWindowTest, ANewGameItsCloseUpsAndAHintDrawTheirOwnPicturesWithTheGameSounding) {
  std::ifstream in(std::string(FF_SOURCE_DIR) + "/tests/frontend/scripts/window-smoke.txt");
  const std::string script{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(script.empty());
  int status = 0;
  const std::string output = play(script, "--fast", &status);
  ASSERT_EQ(status, 0) << output;
  EXPECT_NE(output.find("6 passed, 0 failed"), std::string::npos) << output;

  const char* names[] = {"title", "room", "closeup", "reader", "ad", "hint"};
  std::vector<Picture> shots;
  for (const char* name : names) {
    const auto shot = readScreenshot((dir / (std::string(name) + ".png")).string());
    ASSERT_TRUE(shot) << name;
    EXPECT_EQ(shot->width, 540) << name;
    EXPECT_EQ(shot->height, 960) << name;
    EXPECT_GT(colourCount(*shot), 50u) << name << " is blank";
    shots.push_back(*shot);
  }
  // Each a different view: at least a tenth of the pixels differ between any two.
  for (std::size_t a = 0; a < shots.size(); ++a)
    for (std::size_t b = a + 1; b < shots.size(); ++b) {
      std::size_t differing = 0;
      for (std::size_t i = 0; i < shots[a].rgba.size(); i += 4)
        differing += std::memcmp(&shots[a].rgba[i], &shots[b].rgba[i], 3) != 0 ? 1 : 0;
      EXPECT_GT(differing, shots[a].rgba.size() / 4 / 10) << names[a] << " and " << names[b];
    }
  // The music and the clicks reached the sound device.
  const auto peak = wavePeak((dir / "sound.wav").string());
  ASSERT_TRUE(peak) << "no wave file";
  EXPECT_GT(*peak, 0.02);
}

// A scene with no music and one button: silent until the button is pressed, at the clock's own pace
// so that the click plays out in full.
TEST_F(ScriptedWindowTest, APressOnAButtonIsHeardAndNothingElseIs) {
  const std::string content = "--content '" + std::string(FF_SOURCE_DIR) + "/tests/frontend/sound-content'";
  int status = 0;
  std::string output = play("wait 1\n", content, &status);
  ASSERT_EQ(status, 0) << output;
  auto peak = wavePeak((dir / "sound.wav").string());
  ASSERT_TRUE(peak) << "no wave file";
  EXPECT_EQ(*peak, 0.0);

  output = play("wait 0.3\npress Beep\nwait 0.7\n", content, &status);
  ASSERT_EQ(status, 0) << output;
  peak = wavePeak((dir / "sound.wav").string());
  ASSERT_TRUE(peak) << "no wave file";
  EXPECT_GT(*peak, 0.1);
}

// In the window as headless, a script line that cannot run stops the run and names its line.
TEST_F(ScriptedWindowTest, AScreenshotThatCannotBeWrittenStopsTheRunAtItsLine) {
  int status = 0;
  const std::string output = play("wait 0.1\nscreenshot no/such/folder/x.png\n", "--fast", &status);
  EXPECT_NE(status, 0);
  EXPECT_NE(output.find("line 2: cannot write no/such/folder/x.png"), std::string::npos) << output;
}

}  // namespace
}  // namespace ff
#endif
