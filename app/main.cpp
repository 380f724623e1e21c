// The game's executable: the windowed front end when it is built in, the headless runner always.
#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "app/game/Game.h"
#include "app/game/SceneValidator.h"
#include "app/game/ScriptRunner.h"
#include "platform/SimulatedAdService.h"

#ifdef FF_HAS_FRONTEND
#include "app/frontend/Frontend.h"
#endif

namespace {

bool parseScreen(const std::string& text, int& width, int& height) {
  int w = 0, h = 0;
  char x = 0;
  char extra = 0;
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return false;
  if (w < 16 || h < 16 || w > 16384 || h > 16384) return false;
  width = w;
  height = h;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Five Floors: an escape-room game across five floors of a building"};
  ff::GameOptions options;
  bool headless = false;
  bool fast = false;
  std::string script;
  std::string language;
  std::string screen = "1080x1920";
  std::string platform = "desktop";
  std::string ads = "fill";
  double seconds = 5.0;
  app.add_flag("--headless", headless,
               "Run without a window on the deterministic clock (30 frames a second)");
  app.add_option("--script", script, "Play the game from a script file (in the window unless --headless)")
      ->check(CLI::ExistingFile);
  app.add_flag("--fast", fast,
               "A script in the window: draw its frames as fast as they come, not 30 a second");
  // An empty folder name would quietly mean the default one: the player's real progress.
  const CLI::Validator notEmpty(
      [](const std::string& value) {
        return value.empty() ? std::string("expected a folder, got \"\"") : std::string();
      },
      "FOLDER");
  app.add_option("--data-dir", options.dataDirectory, "Where progress is saved")->check(notEmpty);
  app.add_option("--content", options.contentDirectory, "The game's content folder (scenes and catalogues)")
      ->check(notEmpty);
  app.add_option("--lang", language, "System language: en or ja")->check(CLI::IsMember({"en", "ja"}));
  auto* screenOption = app.add_option("--screen", screen, "Screen size WxH in pixels (the window's too)");
  app.add_option("--platform", platform, "android or desktop")->check(CLI::IsMember({"android", "desktop"}));
  app.add_option("--ads", ads, "Simulated ads: fill, nofill, late, never or close")
      ->check(CLI::IsMember({"fill", "nofill", "late", "never", "close"}));
  // A range check alone lets "nan" through: it compares false with both ends.
  const CLI::Validator finite(
      [](const std::string& value) {
        double number = 0;
        try {
          number = std::stod(value);
        } catch (const std::exception&) {
          return std::string("expected a number of seconds, got \"") + value + "\"";
        }
        return std::isfinite(number) ? std::string()
                                     : std::string("expected a finite number, got \"") + value + "\"";
      },
      "SECONDS");
  app.add_option("--seconds", seconds, "Headless without a script: how much game time to run")
      ->check(finite)
      ->check(CLI::Range(0.0, 86400.0));
  auto* validate = app.add_subcommand("validate", "Check every scene file and exit");
  std::string validateDir;
  validate->add_option("--scenes", validateDir, "Folder of scene files (default: the game's content/scenes)");

  CLI11_PARSE(app, argc, argv);

  if (!parseScreen(screen, options.screenWidth, options.screenHeight)) {
    std::cerr << "fivefloors: --screen: expected WIDTHxHEIGHT between 16 and 16384, got \"" << screen
              << "\"\n";
    return 2;
  }
  options.screenChosen = screenOption->count() > 0;
  if (!language.empty())
    options.language = language == "ja" ? ff::SystemLanguage::Japanese : ff::SystemLanguage::English;
  options.platform = platform == "android" ? ff::RuntimePlatform::Android : ff::RuntimePlatform::Desktop;
  options.ads = *ff::parseAdOutcome(ads);

  if (*validate) {
    const std::string dir = validateDir.empty()
                                ? (options.contentDirectory.empty() ? ff::Game::defaultContentDirectory()
                                                                    : options.contentDirectory) +
                                      "/scenes"
                                : validateDir;
    return ff::validateScenes(dir, std::cout) ? 0 : 1;
  }

  std::ifstream scriptFile;
  if (!script.empty()) {
    scriptFile.open(script);
    if (!scriptFile) {
      std::cerr << "fivefloors: cannot read the script " << script << "\n";
      return 2;
    }
  }
#ifdef FF_HAS_FRONTEND
  if (!headless && script.empty()) return ff::runWindowed(options);
  if (!headless) return ff::runWindowedScript(options, scriptFile, std::cout, !fast);
#else
  if (!headless && script.empty())
    std::cout << "This build has no window yet: running the game headless for " << seconds
              << " s of game time.\n";
#endif

  ff::Game game(options);
  if (const auto error = game.start()) {
    std::cerr << "fivefloors: the title scene cannot be loaded: " << *error << "\n";
    return 1;
  }
  if (!script.empty()) {
    ff::ScriptRunner runner(game.world());
    return runner.run(scriptFile, std::cout).ok() ? 0 : 1;
  }
  ff::World& world = game.world();
  world.advance(seconds, 30.0);
  std::cout << "Ran " << seconds << " s of game time headless; the scene is " << world.sceneName() << ".\n";
  return 0;
}
