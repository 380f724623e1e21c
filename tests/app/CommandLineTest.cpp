// The game's command line and the window's FF_ variables, read into one structure.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

#include "app/game/CommandLine.h"

namespace ff {
namespace {

using Variables = std::map<std::string, std::string>;

// Stands in for the process environment with a fixed map. The lambda takes the map over by move,
// so it stays usable after this function returns. A name missing from the map gives nullopt, which
// keeps "not set" distinct from "set to an empty string".
Environment fakeEnvironment(Variables variables) {
  return [variables = std::move(variables)](const char* name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

// Arguments are passed without a program name in front. Unless a test supplies variables, the
// parser is handed an empty environment, not the one of the machine running the tests.
ParsedCommandLine parse(std::vector<std::string> arguments, Variables variables = {}) {
  return parseCommandLine(arguments, fakeEnvironment(std::move(variables)));
}

// Quotes each argument so that an empty one still shows in a failure message: {"--data-dir", ""}
// becomes '--data-dir' ''.
std::string joined(const std::vector<std::string>& arguments) {
  std::string out;
  for (const auto& a : arguments) out += "'" + a + "' ";
  return out;
}

// Provides a script file that really exists, because a --script path that cannot be found is
// refused while parsing.
class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side from sharing a file. Tests within
    // one process run in turn and can reuse the name, since TearDown removes the file after each.
    script_ = std::filesystem::temp_directory_path() / ("ff-cli-" + std::to_string(::getpid()) + ".txt");
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // test body runs.
    std::ofstream(script_) << "wait 0.1\n";
  }
  void TearDown() override { std::filesystem::remove(script_); }
  std::string script() const { return script_.string(); }

 private:
  std::filesystem::path script_;
};

TEST_F(CommandLineTest, NothingGivenLeavesEveryOptionEmptyAndTheDefaultsToTheGame) {
  const auto parsed = parse({});
  // Has to be an ASSERT: the next line dereferences the optional, which is empty when parsing
  // fails.
  ASSERT_TRUE(parsed.commandLine) << parsed.message;
  const CommandLine& line = *parsed.commandLine;
  EXPECT_FALSE(line.headless || line.validate || line.fast);
  // Options that were not given stay empty; the defaults appear only when secondsOrDefault(),
  // gameOptions() or windowedRun() is called.
  EXPECT_FALSE(line.script || line.dataDirectory || line.contentDirectory || line.language || line.screen ||
               line.platform || line.ads || line.seconds);
  EXPECT_EQ(line.secondsOrDefault(), 5.0);
  const GameOptions options = line.gameOptions();
  EXPECT_EQ(options.screenWidth, 1080);
  EXPECT_EQ(options.screenHeight, 1920);
  EXPECT_EQ(options.ads, AdOutcome::Fill);
  const WindowedRun run = line.windowedRun();
  EXPECT_EQ(run.width, 540);
  EXPECT_EQ(run.height, 960);
  // Neither default can be typed as a value: --frames 0 is refused, and -1 lies apart from the
  // qualities 0 and 1 used below, so both can stand for "not given".
  EXPECT_EQ(run.frames, 0);
  EXPECT_EQ(run.quality, -1);
}

TEST_F(CommandLineTest, EveryOptionReachesTheGame) {
  // The capital X in 720X1280 is deliberate: the size separator is accepted in either case.
  const auto parsed =
      parse({"--headless", "--script", script(), "--data-dir", "/tmp/d", "--content", "/c", "--lang", "ja",
             "--screen", "720X1280", "--platform", "android", "--ads", "late", "--seconds", "2.5"});
  ASSERT_TRUE(parsed.commandLine) << parsed.message;
  const CommandLine& line = *parsed.commandLine;
  EXPECT_TRUE(line.headless);
  EXPECT_EQ(line.script, script());
  EXPECT_EQ(line.seconds, 2.5);
  const GameOptions options = line.gameOptions();
  EXPECT_EQ(options.dataDirectory, "/tmp/d");
  EXPECT_EQ(options.contentDirectory, "/c");
  EXPECT_EQ(options.language, SystemLanguage::Japanese);
  EXPECT_EQ(options.screenWidth, 720);
  EXPECT_EQ(options.screenHeight, 1280);
  EXPECT_EQ(options.platform, RuntimePlatform::Android);
  EXPECT_EQ(options.ads, AdOutcome::Late);

  // The fixture creates no /s folder, yet the line must parse; a missing file after --scene is
  // refused in the bad-lines test.
  const auto check = parse({"validate", "--scenes", "/s"});
  ASSERT_TRUE(check.commandLine) << check.message;
  EXPECT_TRUE(check.commandLine->validate);
  EXPECT_EQ(check.commandLine->validateFolder, "/s");
}

// The window's size: --window or FF_WINDOW, else --screen, else half a phone; the structure says which won.
TEST_F(CommandLineTest, TheWindowsRunSettingsComeFromTheCommandLineOverTheEnvironment) {
  struct Case {
    const char* label;
    std::vector<std::string> arguments;
    Variables variables;
    ScreenSize window;
    // Tracks the window setting alone. With only --screen 1080x1920 the window takes that size,
    // but its source remains Default.
    SettingSource windowSource;
    int frames;
    int quality;
  };
  // Each value differs from its default (540x960, 0 and -1), so a variable that was ignored would
  // show up in the results.
  const Variables all{{"FF_WINDOW", "300x500"}, {"FF_FRAMES", "12"}, {"FF_QUALITY", "0"}};
  for (const Case& c : std::vector<Case>{
           {"screen only", {"--screen", "1080x1920"}, {}, {1080, 1920}, SettingSource::Default, 0, -1},
           {"variables", {"--screen", "1080x1920"}, all, {300, 500}, SettingSource::Environment, 12, 0},
           {"options win",
            {"--window", "400x600", "--frames", "7", "--quality", "1"},
            all,
            {400, 600},
            SettingSource::CommandLine,
            7,
            1},
           // A headless run never reads the window's variables, malformed or not.
           {"headless",
            {"--headless"},
            {{"FF_FRAMES", "x"}, {"FF_WINDOW", "1"}},
            {540, 960},
            SettingSource::Default,
            0,
            -1},
       }) {
    const auto parsed = parse(c.arguments, c.variables);
    // A failure here ends the whole test, so the cases after it do not run; the label tells which
    // one stopped it.
    ASSERT_TRUE(parsed.commandLine) << c.label << ": " << parsed.message;
    const CommandLine& line = *parsed.commandLine;
    const WindowedRun run = line.windowedRun();
    // The extra parentheses keep the comma inside the braces from being read as a separator
    // between macro arguments.
    EXPECT_EQ((ScreenSize{run.width, run.height}), c.window) << c.label;
    EXPECT_EQ(line.window.source, c.windowSource) << c.label;
    EXPECT_EQ(run.frames, c.frames) << c.label;
    EXPECT_EQ(run.quality, c.quality) << c.label;
  }
}

// Mixes both sources in one run: the shot at frame 45 comes from the command line, while the
// screenshot and the tap come from variables. The screenshot has no frame of its own and lands on
// 30, so the run must last to the later of the two, 45.
TEST_F(CommandLineTest, AScreenshotWithoutAFrameCountIsTakenOnFrameThirtyAndShotsLengthenTheRun) {
  const auto parsed = parse({"--shots", "45:b.png"}, {{"FF_SCREENSHOT", "a.png"}, {"FF_TAPS", "3:0.5,0.25"}});
  ASSERT_TRUE(parsed.commandLine) << parsed.message;
  EXPECT_EQ(parsed.commandLine->shots.source, SettingSource::CommandLine);
  EXPECT_EQ(parsed.commandLine->taps.source, SettingSource::Environment);
  const WindowedRun run = parsed.commandLine->windowedRun();
  EXPECT_EQ(run.frames, 45);
  // Vector equality also checks order: the --shots entry comes before the screenshot, although its
  // frame is later.
  EXPECT_EQ(run.shots, (std::vector<WindowedRun::Shot>{{45, "b.png"}, {30, "a.png"}}));
  // 0.5 and 0.25 have exact binary forms, so comparing the parsed floats for equality is reliable.
  EXPECT_EQ(run.taps, (std::vector<WindowedRun::Tap>{{3, 0.5f, 0.25f}}));
}

// Bad lines stop before anything runs, with the usage status and a message naming what is wrong.
TEST_F(CommandLineTest, BadLinesAreRefusedNamingTheOptionOrVariable) {
  struct Case {
    std::vector<std::string> arguments;
    Variables variables;
    // The name as the user wrote it, so a bad frame count is reported as --frames or as FF_FRAMES
    // depending on where it came from.
    const char* mention;
  };
  // Some values are well formed and still refused: "nan" reads as a floating-point number, and
  // --frames 5 is valid by itself but not together with --headless. That differs from the
  // FF_FRAMES variable, which a headless run ignores.
  for (const Case& c : std::vector<Case>{
           {{"--bogus"}, {}, "--bogus"},
           {{"--screen", "1080"}, {}, "--screen"},
           {{"--screen", "10x10"}, {}, "--screen"},
           {{"--screen", "1080x99999"}, {}, "--screen"},
           {{"--screen", "-5x100"}, {}, "--screen"},
           {{"--lang", "fr"}, {}, "--lang"},
           {{"--platform", "ios"}, {}, "--platform"},
           {{"--ads", "sometimes"}, {}, "--ads"},
           {{"--headless", "--seconds", "nan"}, {}, "--seconds"},
           {{"--headless", "--seconds", "-1"}, {}, "--seconds"},
           {{"--headless", "--seconds", "soon"}, {}, "--seconds"},
           {{"--data-dir", ""}, {}, "--data-dir"},
           {{"--content", ""}, {}, "--content"},
           {{"--script", "/no/such/script.txt"}, {}, "--script"},
           {{"--script"}, {}, "--script"},
           {{"--headless", "--frames", "5"}, {}, "--frames"},
           {{"--frames", "0"}, {}, "--frames"},
           {{"--quality", "2"}, {}, "--quality"},
           {{"--taps", "1:2,0"}, {}, "--taps"},
           {{"--shots", "0:a.png"}, {}, "--shots"},
           {{"--window", "100"}, {}, "--window"},
           {{}, {{"FF_FRAMES", "-3"}}, "FF_FRAMES"},
           {{}, {{"FF_QUALITY", "high"}}, "FF_QUALITY"},
           {{}, {{"FF_TAPS", "1:0.5"}}, "FF_TAPS"},
           {{}, {{"FF_SHOTS", "a.png"}}, "FF_SHOTS"},
           {{}, {{"FF_WINDOW", "0x0"}}, "FF_WINDOW"},
           {{"validate", "--scenes"}, {}, "--scenes"},
           {{"validate", "--scene", "/no/such/Scene.json"}, {}, "--scene"},
       }) {
    const auto parsed = parse(c.arguments, c.variables);
    // EXPECT is enough here because nothing dereferences the empty result, so one failing case
    // does not hide the others.
    EXPECT_FALSE(parsed.commandLine) << joined(c.arguments);
    EXPECT_EQ(parsed.exitStatus, kUsageError) << joined(c.arguments);
    EXPECT_NE(parsed.message.find(c.mention), std::string::npos) << joined(c.arguments) << "\n"
                                                                 << parsed.message;
  }
}

TEST_F(CommandLineTest, HelpIsPrintedWithStatusZero) {
  const auto parsed = parse({"--help"});
  // Help yields no command line, just as an error does; callers tell them apart by the exit
  // status, 0 here against kUsageError, and the help text travels in the same message field.
  EXPECT_FALSE(parsed.commandLine);
  EXPECT_EQ(parsed.exitStatus, 0);
  EXPECT_NE(parsed.message.find("--screen"), std::string::npos) << parsed.message;
}

}  // namespace
}  // namespace ff
