// What a player or a tool may type at the game: options that would run for ever or save into the
// player's real progress, and script lines of a hundred megabytes. Each is refused with a message a
// person can read.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/ScriptRunner.h"
#include "support/TestWorld.h"

namespace ff {
namespace {

namespace fs = std::filesystem;

#ifdef FF_GAME_BINARY
// The status is what pclose returns, a wait status and not a plain exit code: a process ending
// with code 1 usually reads as 256. The tests therefore compare it only with zero.
struct GameRun {
  int status;
  std::string output;
};

// The command goes through the shell. The home path is put in single quotes here, while the
// arguments and the environment are pasted in bare, so callers quote their own paths and one
// string can carry several NAME=value pairs for `env`. Pointing XDG_DATA_HOME at the temporary
// home keeps a run that falls back to the default data folder away from the real one. Both output
// streams arrive in one string because of the 2>&1 at the end.
GameRun runGame(const std::string& arguments, const fs::path& home, const std::string& environment = {}) {
  const std::string command = "env XDG_DATA_HOME='" + home.string() + "' " + environment +
                              " '" FF_GAME_BINARY "' " + arguments + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  // If the pipe cannot be opened the caller gets -1 and no text: a run expected to succeed fails
  // on the status, and a run expected to be refused fails because its message is not found.
  GameRun run{-1, {}};
  if (pipe == nullptr) return run;
  // The output is read until the game closes its end, before pclose. Closing earlier could cut a
  // long message short or end the game with a broken pipe, which would change the status being
  // tested.
  char buffer[4096];
  while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, got);
  run.status = ::pclose(pipe);
  return run;
}

TEST(HostileOptionsTest, OptionsThatWouldRunForEverOrTouchThePlayersProgressAreRefused) {
  // The process id keeps test processes running side by side out of each other's folder; the
  // removal that follows clears whatever an earlier process with the same id left behind.
  const fs::path home = fs::temp_directory_path() / ("ff-options-" + std::to_string(::getpid()));
  fs::remove_all(home);
  fs::create_directories(home);
  const fs::path script = home / "save.txt";
  // The unnamed stream is destroyed at the end of this statement, so the script is written out and
  // closed before any game process opens it.
  std::ofstream(script) << "press QualityButton\n";  // the title saves the choice
  const std::string data = "--data-dir '" + (home / "play").string() + "'";
  struct Row {
    std::string arguments;
    std::string mention;
  };
  // The first four rows cover numbers that parse but cannot serve as a duration; 1e400 is beyond
  // the range of a double, so a usual conversion turns it into infinity. The fifth row leaves out
  // the shared data folder on purpose: its empty folder name comes with a script that saves, so a
  // fallback to the default folder would leave a trace there.
  for (const Row& row :
       std::vector<Row>{{"--headless --seconds nan " + data, "--seconds"},
                        {"--headless --seconds -nan " + data, "--seconds"},
                        {"--headless --seconds inf " + data, "--seconds"},
                        {"--headless --seconds 1e400 " + data, "--seconds"},
                        {"--headless --data-dir '' --script '" + script.string() + "'", "--data-dir"},
                        {"--headless --content '' " + data, "--content"}}) {
    const GameRun run = runGame(row.arguments, home);
    EXPECT_NE(run.status, 0) << row.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(row.mention), std::string::npos) << row.arguments << "\n" << run.output;
  }
  // This is checked before the valid run below, so only the refused runs can have made the folder.
  EXPECT_FALSE(fs::exists(home / "fivefloors")) << "nothing reached the player's real data folder";
  // The same options with sound values still run.
  EXPECT_EQ(runGame("--headless --seconds 0.5 " + data, home).status, 0);
  fs::remove_all(home);
}

// A content folder without the title scene: the loader's line names the file, once, and the game ends
// with one more line saying what that means, headless and in the window alike.
TEST(HostileOptionsTest, AMissingTitleSceneIsReportedOnce) {
  const fs::path home = fs::temp_directory_path() / ("ff-notitle-" + std::to_string(::getpid()));
  fs::remove_all(home);
  fs::create_directories(home / "content");
  const std::string options =
      "--content '" + (home / "content").string() + "' --data-dir '" + (home / "play").string() + "'";
  for (const std::string& arguments : {"--headless " + options, "--frames 1 " + options}) {
    // The second run is not headless, so these drivers let it open its window and its sound on a
    // machine that has neither a display nor a sound device.
    const GameRun run = runGame(arguments, home, "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null");
    EXPECT_NE(run.status, 0) << arguments << "\n" << run.output;
    const std::string file = (home / "content" / "scenes" / "TitleScene.json").string();
    std::size_t mentions = 0;
    // The search resumes one character after each match, so every occurrence counts. A count of
    // exactly one rejects both a message that leaves the file out and one reported by two layers.
    for (std::size_t at = run.output.find(file); at != std::string::npos; at = run.output.find(file, at + 1))
      ++mentions;
    EXPECT_EQ(mentions, 1u) << arguments << "\n" << run.output;
    EXPECT_NE(run.output.find("the title scene cannot be loaded"), std::string::npos) << run.output;
  }
  fs::remove_all(home);
}
#endif

class HostileScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w->device().setScreenSize(1080, 1920);
    w.loadText(R"({"objects": [{"name": "Main Camera", "components": [{"type": "Camera"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "3F up"}]}]}]})");
  }
  test::TestWorld w;
};

TEST_F(HostileScriptTest, AHugeLineIsEchoedOnlyInPart) {
  // 1 << 20 is 1,048,576 characters, far above the 600 allowed for the whole output, so a single
  // full echo of the argument fails the test.
  const std::string huge(1 << 20, 'x');
  const std::string digits(1 << 20, '9');
  // Each line puts the huge part in a different place: a name, a command word, an expected value,
  // a number, a key. The last one repeats 0xE3, the first byte of a three-byte UTF-8 character,
  // with no continuation bytes, so shortening also meets text that is not valid UTF-8.
  for (const std::string& line :
       {"tap " + huge, "press " + huge, "frob" + huge, "expect " + huge + " true", "expect C_Towel " + huge,
        "expect text Label " + huge, "expect active " + huge + " true", "expect floorNumber " + digits,
        "wait " + digits, "tap-at " + digits + " 5", "key " + huge, "expect layer Label " + digits,
        "expect picture " + huge + " x", "tap " + std::string(1 << 20, '\xE3')}) {
    std::istringstream script(line + "\n");
    std::ostringstream out;
    // A new runner and a new stream per line keep the reported number at 1 for each of them.
    ScriptRunner(*w).run(script, out);
    EXPECT_LT(out.str().size(), 600u) << out.str().substr(0, 600);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the output begins with the line number, without scanning the rest.
    EXPECT_EQ(out.str().rfind("line 1: ", 0), 0u) << out.str().substr(0, 600);
  }
}

}  // namespace
}  // namespace ff
