#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/Game.h"

namespace ff {

struct ScreenSize {
  int width = 0, height = 0;
  bool operator==(const ScreenSize&) const = default;
};

// A run of the window that ends by itself, for tests and screenshots: it steps the game on the
// deterministic clock (30 frames a second), taps where it is told, saves pictures of chosen frames
// and closes after the last frame.
struct WindowedRun {
  struct Tap {
    int frame = 0;       // pressed on this frame, released on the next
    float x = 0, y = 0;  // fractions of the window, origin bottom-left
    bool operator==(const Tap&) const = default;
  };
  struct Shot {
    int frame = 0;
    std::string file;
    bool operator==(const Shot&) const = default;
  };
  int frames = 0;  // 0: play until the window is closed
  std::vector<Tap> taps;
  std::vector<Shot> shots;
  int width = 540, height = 960;
  int quality = -1;  // 0 or 1: the quality level to start with; -1: the game's own
};

// "FRAME:FILE;..." and "FRAME:X,Y;..." (X and Y as fractions of the window); a message when malformed.
std::optional<std::string> parseShots(std::string_view text, std::vector<WindowedRun::Shot>& shots);
std::optional<std::string> parseTaps(std::string_view text, std::vector<WindowedRun::Tap>& taps);

// Where a run setting of the window was taken from: both may give one, and the command line wins.
enum class SettingSource { Default, Environment, CommandLine };

template <class T>
struct RunSetting {
  std::optional<T> value;
  SettingSource source = SettingSource::Default;
};

// Everything a run of the game is told: the command line, and the window's FF_* variables folded in.
// An option not given is empty; the defaults are filled in by gameOptions() and windowedRun().
struct CommandLine {
  bool headless = false;
  bool fast = false;                          // a script in the window: its frames as fast as they draw
  bool validate = false;                      // the validate command: check the scene files and exit
  std::optional<std::string> validateFolder;  // validate --scenes: another folder
  std::optional<std::string> validateFile;    // validate --scene: one file
  std::optional<std::string> script;
  std::optional<double> seconds;  // headless without a script: game time to run

  std::optional<std::string> dataDirectory;
  std::optional<std::string> contentDirectory;
  std::optional<SystemLanguage> language;
  std::optional<ScreenSize> screen;  // the engine's screen, and the window's unless `window` is set
  std::optional<RuntimePlatform> platform;
  std::optional<AdOutcome> ads;

  // The window's run settings (--frames or FF_FRAMES, and so on); read only for runs in the window.
  RunSetting<int> frames;
  RunSetting<std::string> screenshot;  // a picture of the last frame
  RunSetting<std::vector<WindowedRun::Shot>> shots;
  RunSetting<std::vector<WindowedRun::Tap>> taps;
  RunSetting<ScreenSize> window;
  RunSetting<int> quality;

  double secondsOrDefault() const { return seconds.value_or(5.0); }
  GameOptions gameOptions() const;
  WindowedRun windowedRun() const;
};

// What parsing gave: a command line to run, or an exit status with what to print (the help, or a
// message naming the option or variable that is wrong).
struct ParsedCommandLine {
  std::optional<CommandLine> commandLine;
  int exitStatus = 0;
  std::string message;  // printed to standard error when the status is not 0, else to standard output
};

// Looks up an environment variable: empty when it is not set or set to "".
using Environment = std::function<std::optional<std::string>(const char* name)>;
Environment processEnvironment();

// The status of a command line that cannot be run.
inline constexpr int kUsageError = 2;

// Parses the arguments after the program's name.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments,
                                   const Environment& environment = processEnvironment());

}  // namespace ff
