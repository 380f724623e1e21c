// Feeds arbitrary text to the scene loader with every behaviour of the game registered: it must
// accept it or refuse it with a message, and a refused file must leave nothing behind.
#include <cstdint>
#include <string>

#include "app/game/RegisterBehaviours.h"
#include "platform/Diagnostics.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/SceneLoader.h"
#include "platform/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = [] {
    ff::registerGameBehaviours(ff::registry());
    ff::setProblemsPrinted(false);
    return true;
  }();
  (void)registered;
  ff::MemoryFileSystem files;
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The input is also on the disk under its own name, so that it can include itself.
  files.put("fuzz.json", text);
  ff::WorldServices services;
  services.files = &files;
  services.contentFiles = &files;
  ff::World world(std::move(services));
  const ff::SceneBuild built = ff::SceneLoader::buildFromText(world, text, "fuzz.json");
  if (!built.error.empty() && world.objectCount() != 0) __builtin_trap();
  if (built.error.empty()) {
    // An accepted scene must also wake up and run a few frames.
    world.activateNewObjects();
    for (int i = 0; i < 3; ++i) world.step(1.0 / 30.0);
  }
  ff::clearRecentProblems();
  return 0;
}
