#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/Game.h"

namespace ff {

// A run of the window that ends by itself, for tests and screenshots: it steps the game on the
// deterministic clock (30 frames a second), taps where it is told, saves pictures of chosen frames
// and closes after the last frame.
struct WindowedRun {
  struct Tap {
    int frame = 0;       // pressed on this frame, released on the next
    float x = 0, y = 0;  // fractions of the window, origin bottom-left
  };
  struct Shot {
    int frame = 0;
    std::string file;
  };
  int frames = 0;  // 0: play until the window is closed
  std::vector<Tap> taps;
  std::vector<Shot> shots;
  int width = 540, height = 960;
  int quality = -1;  // 0 or 1: the quality level to start with; -1: the game's own
};

// Reads a run from the environment: FF_FRAMES=N, FF_SCREENSHOT=FILE (a picture of the last frame),
// FF_SHOTS="FRAME:FILE;...", FF_TAPS="FRAME:X,Y;..." (X and Y as fractions of the window) and
// FF_WINDOW=WxH and FF_QUALITY=0|1 (the starting quality level). A message naming the variable when one is
// malformed.
std::optional<std::string> windowedRunFromEnvironment(WindowedRun& run);
// The same reading for one variable's text.
std::optional<std::string> parseShots(std::string_view text, std::vector<WindowedRun::Shot>& shots);
std::optional<std::string> parseTaps(std::string_view text, std::vector<WindowedRun::Tap>& taps);

// Opens the window and plays the game from the title screen until the window is closed or the game
// quits; the run's settings come from the environment (see windowedRunFromEnvironment).
int runWindowed(const GameOptions& options);
int runWindowed(const GameOptions& options, const WindowedRun& run);

// Plays a script (see ScriptRunner) in the window on the deterministic clock, drawing every frame the
// script steps; `paced` shows them at 30 a second, otherwise as fast as they draw. The window's size
// and quality come from the options and FF_WINDOW / FF_QUALITY. 0 when every line passed.
int runWindowedScript(const GameOptions& options, std::istream& script, std::ostream& out, bool paced);

}  // namespace ff
