/*
 * Turns the program's arguments and the window's environment variables into one checked command
 * line, or into an exit status and a message. Parsing goes in three steps: CLI11 fills local
 * strings and checks them, the options that were given are copied over as typed values, and then
 * the window's run settings are taken from the option or, failing that, the variable. Options not
 * given stay empty until the conversion to game options or to a windowed run fills in defaults.
 * The first error ends the parsing, and no command line is returned with it.
 */
#include "app/game/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/NumberText.h"

namespace ff {
namespace {

// Empty parts are skipped, so "a;;b;" gives "a" and "b", and an empty text gives none. The parts
// are views into `text` and last only as long as its characters do.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    // When no separator is left, end is the text's size, so start becomes size + 1 and the loop
    // stops.
    const std::size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// "WIDTHxHEIGHT", each side from 16 to 16384 pixels.
std::optional<ScreenSize> parseSize(std::string_view text) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  ScreenSize size;
  if (!readNumber(text.substr(0, x), size.width) || !readNumber(text.substr(x + 1), size.height))
    return std::nullopt;
  if (size.width < 16 || size.height < 16 || size.width > 16384 || size.height > 16384) return std::nullopt;
  return size;
}

std::string sizeError(std::string_view text) {
  return "expected WIDTHxHEIGHT between 16 and 16384, got \"" + std::string(text) + "\"";
}

std::optional<std::string> parseFrames(std::string_view text, int& frames) {
  if (!readNumber(text, frames) || frames < 1)
    return "expected a frame count, got \"" + std::string(text) + "\"";
  return std::nullopt;
}

std::optional<std::string> parseQuality(std::string_view text, int& quality) {
  if (text != "0" && text != "1") return "expected 0 or 1, got \"" + std::string(text) + "\"";
  // The check above leaves a single digit, so this gives 0 or 1.
  quality = text[0] - '0';
  return std::nullopt;
}

// The text given for one run setting on the command line and in its variable.
struct RunSettingText {
  const char* option;
  const char* variable;
  // CLI11 writes here through a reference, so the setting has to stay in place until parsing is
  // over.
  std::string fromCommandLine;
  CLI::Option* given = nullptr;
};

}  // namespace

// Items parsed before a bad one are already in `shots` when the message is returned.
std::optional<std::string> parseShots(std::string_view text, std::vector<WindowedRun::Shot>& shots) {
  for (std::string_view item : split(text, ';')) {
    // Only the first colon splits, so "30:a:b.png" is frame 30 and file "a:b.png"; a semicolon
    // always ends the item.
    const std::size_t colon = item.find(':');
    WindowedRun::Shot shot;
    if (colon == std::string_view::npos || !readNumber(item.substr(0, colon), shot.frame) || shot.frame < 1 ||
        colon + 1 == item.size())
      return "expected FRAME:FILE, got \"" + std::string(item) + "\"";
    shot.file = std::string(item.substr(colon + 1));
    shots.push_back(std::move(shot));
  }
  return std::nullopt;
}

std::optional<std::string> parseTaps(std::string_view text, std::vector<WindowedRun::Tap>& taps) {
  for (std::string_view item : split(text, ';')) {
    const std::size_t colon = item.find(':');
    const std::size_t comma = item.find(',');
    WindowedRun::Tap tap;
    // The comma has to follow the colon, or the length comma - colon - 1 below would wrap round.
    // The range is tested as "not inside" so that NaN, which fails each comparison, is refused
    // too.
    if (colon == std::string_view::npos || comma == std::string_view::npos || comma < colon ||
        !readNumber(item.substr(0, colon), tap.frame) || tap.frame < 1 ||
        !readNumber(item.substr(colon + 1, comma - colon - 1), tap.x) ||
        !readNumber(item.substr(comma + 1), tap.y) || !(tap.x >= 0 && tap.x <= 1 && tap.y >= 0 && tap.y <= 1))
      return "expected FRAME:X,Y with X and Y from 0 to 1, got \"" + std::string(item) + "\"";
    taps.push_back(tap);
  }
  return std::nullopt;
}

Environment processEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    // Copied, because the buffer behind getenv may change when the environment does.
    return std::string(value);
  };
}

GameOptions CommandLine::gameOptions() const {
  GameOptions options;
  options.dataDirectory = dataDirectory.value_or("");
  options.contentDirectory = contentDirectory.value_or("");
  options.language = language;
  // Without a screen size, the defaults of GameOptions stay.
  if (screen) {
    options.screenWidth = screen->width;
    options.screenHeight = screen->height;
  }
  options.platform = platform.value_or(RuntimePlatform::Desktop);
  options.ads = ads.value_or(AdOutcome::Fill);
  return options;
}

WindowedRun CommandLine::windowedRun() const {
  WindowedRun run;
  // The default screen is a phone's; the window opens at half of it unless a size is asked for.
  if (const auto size = window.value ? window.value : screen) {
    run.width = size->width;
    run.height = size->height;
  }
  run.frames = frames.value.value_or(0);
  if (shots.value) run.shots = *shots.value;
  if (taps.value) run.taps = *taps.value;
  run.quality = quality.value.value_or(-1);
  if (screenshot.value) {
    // 0 frames means there is no last frame to picture, so the run is given an end at 30.
    if (run.frames == 0) run.frames = 30;
    run.shots.push_back({run.frames, *screenshot.value});
  }
  // A shot past the end would not be reached, so the run is lengthened: --frames 20 with --shots
  // "45:b.png" runs 45 frames. Taps do not lengthen it.
  for (const auto& s : run.shots) run.frames = std::max(run.frames, s.frame);
  return run;
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments,
                                   const Environment& environment) {
  CLI::App app{"Five Floors: an escape-room game across five floors of a building"};
  CommandLine line;
  // CLI11 keeps references to these and writes to them while parsing. A value counts as given only
  // through its option's count(), since an untouched string or number does not tell whether the
  // option was there.
  std::string script, dataDirectory, contentDirectory, language, screen, platform, ads, validateFolder,
      validateFile;
  double seconds = 0;

  auto* headless = app.add_flag("--headless", line.headless,
                                "Run without a window on the deterministic clock (30 frames a second)");
  auto* scriptOption =
      app.add_option("--script", script, "Play the game from a script file (in the window unless --headless)")
          ->check(CLI::ExistingFile);
  app.add_flag("--fast", line.fast,
               "A script in the window: draw its frames as fast as they come, not 30 a second");
  // An empty folder name would quietly mean the default one: the player's real progress.
  const CLI::Validator notEmpty(
      [](const std::string& value) {
        // A CLI11 validator answers with an error text, and an empty one means the value is
        // accepted.
        return value.empty() ? std::string("expected a folder, got \"\"") : std::string();
      },
      "FOLDER");
  auto* dataOption = app.add_option("--data-dir", dataDirectory, "Where progress is saved")->check(notEmpty);
  auto* contentOption =
      app.add_option("--content", contentDirectory,
                     "The game's content folder (scenes and catalogues; default: beside the game, then where "
                     "it is installed)")
          ->check(notEmpty);
  auto* languageOption =
      app.add_option("--lang", language, "System language: en or ja")->check(CLI::IsMember({"en", "ja"}));
  // The size is only checked here; the same function reads it again after parsing, so that second
  // call has a value to give.
  const CLI::Validator size(
      [](const std::string& value) { return parseSize(value) ? std::string() : sizeError(value); }, "WxH");
  auto* screenOption =
      app.add_option("--screen", screen, "Screen size WxH in pixels (the window's too)")->check(size);
  auto* platformOption = app.add_option("--platform", platform, "android or desktop")
                             ->check(CLI::IsMember({"android", "desktop"}));
  auto* adsOption = app.add_option("--ads", ads, "Simulated ads: fill, nofill, late, never or close")
                        ->check(CLI::IsMember({"fill", "nofill", "late", "never", "close"}));
  // A range check alone lets "nan" through: it compares false with both ends.
  const CLI::Validator finite(
      [](const std::string& value) {
        double number = 0;
        if (!readNumber(std::string_view(value), number))
          return std::string("expected a number of seconds, got \"") + value + "\"";
        return std::isfinite(number) ? std::string()
                                     : std::string("expected a finite number, got \"") + value + "\"";
      },
      "SECONDS");
  auto* secondsOption =
      app.add_option("--seconds", seconds, "Headless without a script: how much game time to run")
          ->check(finite)
          ->check(CLI::Range(0.0, 86400.0));

  // The window's run settings; each may come from its FF_ variable instead.
  RunSettingText frames{"--frames", "FF_FRAMES", {}};
  RunSettingText screenshot{"--screenshot", "FF_SCREENSHOT", {}};
  RunSettingText shots{"--shots", "FF_SHOTS", {}};
  RunSettingText taps{"--taps", "FF_TAPS", {}};
  RunSettingText window{"--window", "FF_WINDOW", {}};
  RunSettingText quality{"--quality", "FF_QUALITY", {}};
  // The pairs carry pointers, so the loop sets `given` on the settings above, not on copies.
  // Excluding --headless makes giving both a usage error, while an FF_ variable beside --headless
  // is simply not read.
  for (auto [setting, help] :
       {std::pair{&frames, "The window closes after N frames on the deterministic clock (FF_FRAMES)"},
        std::pair{&screenshot, "A PNG of the last frame, frame 30 unless --frames says (FF_SCREENSHOT)"},
        std::pair{&shots, "PNGs of chosen frames: \"FRAME:FILE;...\" (FF_SHOTS)"},
        std::pair{&taps,
                  "Taps: \"FRAME:X,Y;...\", X and Y fractions of the window from its bottom left (FF_TAPS)"},
        std::pair{&window, "The window's size WxH, the engine's screen unchanged (FF_WINDOW)"},
        std::pair{&quality, "The quality level to run at, 0 or 1, over the saved one (FF_QUALITY)"}})
    setting->given = app.add_option(setting->option, setting->fromCommandLine, help)->excludes(headless);

  auto* validate = app.add_subcommand("validate", "Check every scene file and exit");
  auto* validateFolderOption = validate->add_option(
      "--scenes", validateFolder, "Folder of scene files (default: the game's content/scenes)");
  auto* validateFileOption =
      validate->add_option("--scene", validateFile, "Check this one scene file instead")
          ->check(CLI::ExistingFile)
          ->excludes(validateFolderOption);

  // CLI11 takes the first entry as the program's name and skips it, so one is put before the
  // arguments. The pointers borrow from `arguments`, which outlives the parse.
  std::vector<const char*> argv{"fivefloors"};
  for (const auto& argument : arguments) argv.push_back(argument.c_str());
  ParsedCommandLine result;
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::ParseError& e) {
    std::ostringstream out, err;
    // Asking for help also arrives as a ParseError, with status 0: its text is the message, and
    // the empty commandLine leaves nothing to run. Other statuses are replaced by kUsageError.
    const int status = app.exit(e, out, err);
    if (status == 0) {
      result.message = out.str();
      return result;
    }
    result.exitStatus = kUsageError;
    result.message = "fivefloors: " + err.str();
    return result;
  }

  // Returns a copy of the result whose commandLine is still empty, so that `return refuse(...)`
  // ends the parsing.
  auto refuse = [&result](const std::string& message) {
    result.exitStatus = kUsageError;
    result.message = "fivefloors: " + message + "\n";
    return result;
  };
  if (scriptOption->count() > 0) line.script = script;
  if (dataOption->count() > 0) line.dataDirectory = dataDirectory;
  if (contentOption->count() > 0) line.contentDirectory = contentDirectory;
  // IsMember has let through only "en" and "ja", so whatever is not "ja" is English; the platform
  // below works the same way.
  if (languageOption->count() > 0)
    line.language = language == "ja" ? SystemLanguage::Japanese : SystemLanguage::English;
  if (screenOption->count() > 0) line.screen = parseSize(screen);
  if (platformOption->count() > 0)
    line.platform = platform == "android" ? RuntimePlatform::Android : RuntimePlatform::Desktop;
  if (adsOption->count() > 0) line.ads = parseAdOutcome(ads);
  if (secondsOption->count() > 0) line.seconds = seconds;
  line.validate = validate->parsed();
  if (validateFolderOption->count() > 0) line.validateFolder = validateFolder;
  if (validateFileOption->count() > 0) line.validateFile = validateFile;

  // The variables matter only to the window: a headless run or a check never reads them.
  const bool inWindow = !line.headless && !line.validate;
  // The option wins over the variable, and a variable that is read passes the same checks as the
  // option. The source goes along for the error message and the RunSetting.
  auto text = [&](RunSettingText& setting) -> std::optional<std::pair<std::string, SettingSource>> {
    if (setting.given->count() > 0) return std::pair{setting.fromCommandLine, SettingSource::CommandLine};
    if (!inWindow) return std::nullopt;
    if (auto value = environment(setting.variable)) return std::pair{*value, SettingSource::Environment};
    return std::nullopt;
  };
  // The message names the setting that was actually used: FF_FRAMES=abc gives "fivefloors:
  // FF_FRAMES: expected a frame count, got "abc"".
  auto name = [](const RunSettingText& setting, SettingSource source) {
    return std::string(source == SettingSource::CommandLine ? setting.option : setting.variable);
  };
  if (auto given = text(frames)) {
    int value = 0;
    if (auto error = parseFrames(given->first, value))
      return refuse(name(frames, given->second) + ": " + *error);
    line.frames = {value, given->second};
  }
  if (auto given = text(screenshot)) line.screenshot = {given->first, given->second};
  if (auto given = text(shots)) {
    // Parsed into a local list, so a partly read one is dropped on an error.
    std::vector<WindowedRun::Shot> value;
    if (auto error = parseShots(given->first, value))
      return refuse(name(shots, given->second) + ": " + *error);
    line.shots = {std::move(value), given->second};
  }
  if (auto given = text(taps)) {
    std::vector<WindowedRun::Tap> value;
    if (auto error = parseTaps(given->first, value)) return refuse(name(taps, given->second) + ": " + *error);
    line.taps = {std::move(value), given->second};
  }
  if (auto given = text(window)) {
    const auto value = parseSize(given->first);
    if (!value) return refuse(name(window, given->second) + ": " + sizeError(given->first));
    line.window = {*value, given->second};
  }
  if (auto given = text(quality)) {
    int value = 0;
    if (auto error = parseQuality(given->first, value))
      return refuse(name(quality, given->second) + ": " + *error);
    line.quality = {value, given->second};
  }
  // Set last, after the checks have passed, so its presence tells the caller that there is
  // something to run.
  result.commandLine = std::move(line);
  return result;
}

}  // namespace ff
