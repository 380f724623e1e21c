#pragma once

#include <iosfwd>

#include "app/game/CommandLine.h"
#include "app/game/Game.h"

namespace ff {

// Opens the window and plays the game from the title screen until the window is closed or the game
// quits, or until the run's last frame when it ends by itself (see CommandLine for its settings).
int runWindowed(const GameOptions& options, const WindowedRun& run);

// Plays a script (see ScriptRunner) in the window on the deterministic clock, drawing every frame the
// script steps; `paced` shows them at 30 a second, otherwise as fast as they draw. The window's size
// and quality come from the run. 0 when every line passed.
int runWindowedScript(const GameOptions& options, const WindowedRun& run, std::istream& script,
                      std::ostream& out, bool paced);

}  // namespace ff
