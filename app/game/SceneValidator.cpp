#include "app/game/SceneValidator.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <vector>

#include "app/game/RegisterBehaviours.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/SceneLoader.h"
#include "platform/World.h"

namespace ff {
namespace {

bool checkSceneFile(const std::string& path, std::ostream& out) {
  // Nothing is awakened: checking a file runs no game code.
  MemoryFileSystem scratch;
  WorldServices services;
  services.files = &scratch;
  World world(std::move(services));
  const SceneBuild built = SceneLoader::build(world, path);
  if (!built.error.empty()) {
    out << built.error << "\n";
    return false;
  }
  out << path << ": ok (" << world.objectCount() << " objects)\n";
  return true;
}

}  // namespace

bool validateScenes(const std::string& directory, std::ostream& out) {
  registerGameBehaviours(registry());
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(directory, ec))
    // Whatever carries the name of a scene file is checked, a FIFO or a device too: the game would
    // try to load it.
    if (!entry.is_directory(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
  if (ec) {
    out << directory << ": cannot list the folder: " << ec.message() << "\n";
    return false;
  }
  if (files.empty()) {
    out << directory << ": no scene files\n";
    return false;
  }
  std::sort(files.begin(), files.end());
  bool allGood = true;
  for (const auto& path : files) allGood = checkSceneFile(path.string(), out) && allGood;
  return allGood;
}

bool validateSceneFile(const std::string& path, std::ostream& out) {
  registerGameBehaviours(registry());
  return checkSceneFile(path, out);
}

}  // namespace ff
