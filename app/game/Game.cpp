/*
 * Builds the world from the options and the caller's services, then puts the options on the
 * world's device. Construction loads no scene: start() does, once the behaviours that scene files
 * name are registered.
 */
#include "app/game/Game.h"

#include "app/game/ContentFolder.h"
#include "app/game/RegisterBehaviours.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "state/SaveData.h"

namespace ff {

std::string Game::defaultContentDirectory() {
  return ContentFolder::game();
}

std::string Game::startFailure(const GameOptions& options) {
  std::string line = "the title scene cannot be loaded, so the game cannot start";
  if (options.contentDirectory.empty())
    line += "; the content folder is looked for in " + ContentFolder::describeSearch() +
            " (--content names another)";
  return line;
}

Game::Game(const GameOptions& options, WorldServices services) {
  const std::string content =
      options.contentDirectory.empty() ? defaultContentDirectory() : options.contentDirectory;
  // A scene directory already set in the services wins over the one under the content folder.
  if (services.sceneDirectory.empty()) services.sceneDirectory = content + "/scenes";
  world_ = std::make_unique<World>(std::move(services));
  Device& device = world_->device();
  device.setScreenSize(options.screenWidth, options.screenHeight);
  device.setPlatform(options.platform);
  if (options.language) device.setSystemLanguage(*options.language);
  if (!options.dataDirectory.empty()) device.setPersistentDataPath(options.dataDirectory);
  // Only a simulated ad service takes the chosen outcome; another type of service is left as it
  // came.
  if (auto* simulated = dynamic_cast<SimulatedAdService*>(&world_->ads())) simulated->setOutcome(options.ads);
  // Must follow setPersistentDataPath, because the device's path is read here.
  SaveData::configure(device.files(), device.persistentDataPath());
  registerGameBehaviours(registry());
}

Game::~Game() = default;

std::optional<std::string> Game::start() {
  return world_->loadSceneNow("TitleScene");
}

}  // namespace ff
