#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Device.h"
#include "platform/SimulatedAdService.h"
#include "platform/World.h"

namespace ff {

struct GameOptions {
  std::string dataDirectory;               // empty: the XDG data directory of the game
  std::string contentDirectory;            // empty: the game's content folder (see ContentFolder)
  std::optional<SystemLanguage> language;  // empty: from the environment
  int screenWidth = 1080;
  int screenHeight = 1920;
  RuntimePlatform platform = RuntimePlatform::Desktop;
  AdOutcome ads = AdOutcome::Fill;
};

// The game put together: the engine with its services, every behaviour registered, the progress
// record pointed at the data directory, and the title scene loaded. Front ends drive its frames.
class Game {
 public:
  explicit Game(const GameOptions& options, WorldServices services = {});
  ~Game();

  // Loads the first scene; returns the loader's message when it is refused (the loader has already
  // reported it: see startFailure).
  std::optional<std::string> start();
  World& world() { return *world_; }

  static std::string defaultContentDirectory();
  // The line a front end adds when start() is refused: the loader's own line has said what and where,
  // so this one says only what it means and where the content folder was looked for.
  static std::string startFailure(const GameOptions& options);

 private:
  std::unique_ptr<World> world_;
};

}  // namespace ff
