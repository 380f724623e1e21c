#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/AudioBackend.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Diagnostics.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/SceneLoader.h"
#include "platform/SimulatedAdService.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "state/SaveData.h"

namespace ff::test {

// A World on the deterministic clock with an in-memory data directory and a fresh progress record.
// Taps go through the real input path: queued pointer events, the event system and the ray cast.
class TestWorld {
 public:
  static constexpr double kFrame = 1.0 / 30.0;

  // Scene files come from `files` under /scenes, or from the game's content/scenes on disk.
  explicit TestWorld(bool realContent = false) {
    WorldServices services;
    services.files = &files;
    if (!realContent) {
      services.contentFiles = &files;
      services.sceneDirectory = "/scenes";
    } else {
      services.sceneDirectory = FF_SOURCE_DIR "/content/scenes";
    }
    world = std::make_unique<World>(std::move(services));
    world->device().setPersistentDataPath("/data");
    SaveData::configure(files, "/data");
    SaveData::resetForTests();
  }
  ~TestWorld() {
    world.reset();
    SaveData::resetForTests();
  }

  World& operator*() { return *world; }
  World* operator->() { return world.get(); }
  SaveData& save() { return SaveData::Instance(); }
  RecordingAudioBackend& sounds() { return static_cast<RecordingAudioBackend&>(world->audioBackend()); }
  SimulatedAdService& ads() { return static_cast<SimulatedAdService&>(world->ads()); }

  void frames(int count = 1) {
    for (int i = 0; i < count; ++i) world->step(kFrame);
  }
  void seconds(double s) { world->advance(s, 30.0); }

  // Press and release at a screen pixel (origin bottom-left) on two consecutive frames.
  void tapAt(Vec2 pixel) {
    world->input().queuePointerDown(pixel);
    world->input().queuePointerUp(pixel);
    frames(2);
  }
  // Taps an object where a finger would: the centre of its collider in the camera that shows it.
  void tap(const std::string& name) {
    GameObject* o = world->findActive(name);
    if (o == nullptr) throw std::runtime_error("no active object \"" + name + "\"");
    const auto point = world->eventSystem().tapPointFor(*o);
    if (!point) throw std::runtime_error("no active camera shows \"" + name + "\"");
    tapAt(*point);
  }
  // Presses and releases the centre of a user-interface element.
  void press(const std::string& name) {
    GameObject* o = world->findActive(name);
    if (o == nullptr) throw std::runtime_error("no active element \"" + name + "\"");
    const auto* rect = o->getComponent<RectTransform>();
    if (rect == nullptr) throw std::runtime_error("\"" + name + "\" is not a user-interface element");
    tapAt(rect->screenRect().center());
  }
  void backKey() {
    world->input().queueKeyDown(Key::Escape);
    frames(1);
  }

  // Loads a scene from JSON text; throws with the loader's message when it is refused.
  void loadText(const std::string& json) {
    const SceneBuild built = SceneLoader::buildFromText(*world, json, "test scene");
    if (!built.error.empty()) throw std::runtime_error(built.error);
    world->activateNewObjects();
  }

  MemoryFileSystem files;
  std::unique_ptr<World> world;
};

}  // namespace ff::test
