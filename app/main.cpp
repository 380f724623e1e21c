// The game's executable: the windowed front end when it is built in, the headless runner always.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/game/CommandLine.h"
#include "app/game/ContentFolder.h"
#include "app/game/Game.h"
#include "app/game/SceneValidator.h"
#include "app/game/ScriptRunner.h"

#ifdef FF_HAS_FRONTEND
#include "app/frontend/Frontend.h"
#endif

// Settles the run in order: command line, scene check, script file, windowed run, headless run.
// Each stage that applies returns the exit status, so later ones can rely on it not having
// applied.
int main(int argc, char** argv) {
  const ff::ParsedCommandLine parsed = ff::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  // Without a command line there is only a message to print: to standard output when the status is
  // 0, otherwise to the error stream.
  if (!parsed.commandLine) {
    (parsed.exitStatus == 0 ? std::cout : std::cerr) << parsed.message;
    return parsed.exitStatus;
  }
  const ff::CommandLine& line = *parsed.commandLine;
  const ff::GameOptions options = line.gameOptions();

  if (line.validate) {
    // A single file takes precedence over a folder, and no Game is built for either check.
    if (line.validateFile) return ff::validateSceneFile(*line.validateFile, std::cout) ? 0 : 1;
    const std::string dir = line.validateFolder.value_or(
        (options.contentDirectory.empty() ? ff::Game::defaultContentDirectory() : options.contentDirectory) +
        "/scenes");
    return ff::validateScenes(dir, std::cout) ? 0 : 1;
  }

  // Opened before a window or world is made, so an unreadable script ends the run early.
  std::ifstream scriptFile;
  if (line.script) {
    scriptFile.open(*line.script);
    if (!scriptFile) {
      std::cerr << "fivefloors: cannot read the script " << *line.script << "\n";
      return ff::kUsageError;
    }
  }
#ifdef FF_HAS_FRONTEND
  if (!line.headless && !line.script) return ff::runWindowed(options, line.windowedRun());
  // Past the line above, a run that is not headless must have a script.
  if (!line.headless)
    return ff::runWindowedScript(options, line.windowedRun(), scriptFile, std::cout, !line.fast);
#else
  if (!line.headless && !line.script)
    std::cout << "This build has no window yet: running the game headless for " << line.secondsOrDefault()
              << " s of game time.\n";
#endif

  ff::Game game(options);
  // start() returns a message on refusal, so a value here means failure.
  if (game.start()) {
    std::cerr << "fivefloors: " << ff::Game::startFailure(options) << "\n";
    return 1;
  }
  if (line.script) {
    ff::ScriptRunner runner(game.world());
    return runner.run(scriptFile, std::cout).ok() ? 0 : 1;
  }
  ff::World& world = game.world();
  world.advance(line.secondsOrDefault(), 30.0);
  std::cout << "Ran " << line.secondsOrDefault() << " s of game time headless; the scene is "
            << world.sceneName() << ".\n";
  return 0;
}
