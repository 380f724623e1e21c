// Feeds arbitrary scripts to the headless runner over a small scene: every line either runs or is
// refused with a message naming it.
#include <cstdint>
#include <sstream>
#include <string>

#include "app/game/ScriptRunner.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Diagnostics.h"
#include "platform/FileSystem.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "state/SaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ff::setProblemsPrinted(false);
  ff::MemoryFileSystem files;
  ff::SaveData::configure(files, "/data");
  ff::SaveData::resetForTests();
  {
    ff::WorldServices services;
    services.files = &files;
    services.contentFiles = &files;
    ff::World world(std::move(services));
    world.createObject("Main Camera").addComponent<ff::Camera>();
    ff::GameObject& box = world.createObject("Box");
    box.setLocalPosition({0, 0, 5});
    box.addComponent<ff::BoxCollider>();
    ff::GameObject& canvas = world.createObject("Canvas");
    canvas.addComponent<ff::Canvas>();
    ff::GameObject& button = world.createObject("Button", &canvas);
    button.addComponent<ff::RectTransform>();
    button.addComponent<ff::Button>();
    world.activateNewObjects();
    // Long waits would only burn time: the runner caps them, and the fuzzer keeps inputs short.
    std::istringstream script(
        std::string(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 4096)));
    std::ostringstream out;
    ff::ScriptRunner runner(world, 30.0);
    runner.run(script, out);
  }
  ff::SaveData::resetForTests();
  ff::clearRecentProblems();
  return 0;
}
