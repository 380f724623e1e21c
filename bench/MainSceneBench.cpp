// The real game scene: loading MainScene, a steady frame in the room view and in a close-up, and taps
// (a press and a release on two frames) at three points of the room view, one of them on the user
// interface. Beside the synthetic scenes of GrowthBench.cpp these say what a player's phone pays.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "HeapCount.h"
#include "app/game/RegisterBehaviours.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "state/SaveData.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;

// The game's behaviours, the progress record in memory and the real content folder.
struct GameScene {
  ff::MemoryFileSystem files;
  std::unique_ptr<ff::World> world;

  GameScene() {
    static const bool registered = [] {
      ff::registerGameBehaviours(ff::registry());
      return true;
    }();
    (void)registered;
    ff::WorldServices services;
    services.files = &files;
    world = std::make_unique<ff::World>(std::move(services));
    world->device().setPersistentDataPath("/data");
    world->device().setScreenSize(1080, 1920);
    ff::SaveData::configure(files, "/data");
    ff::SaveData::resetForTests();
  }
  ~GameScene() {
    world.reset();
    ff::SaveData::resetForTests();
  }
  void load() {
    if (const auto error = world->loadSceneNow("MainScene")) throw std::runtime_error(*error);
  }
  void settle(double seconds) { world->advance(seconds, 30.0); }
  void tapAt(ff::Vec2 pixel) {
    world->input().queuePointerDown(pixel);
    world->step(kFrame);
    world->input().queuePointerUp(pixel);
    world->step(kFrame);
  }
  ff::Vec2 tapPointOf(const std::string& name) {
    ff::GameObject* o = world->findActive(name);
    const auto point = o != nullptr ? world->eventSystem().tapPointFor(*o) : std::nullopt;
    if (!point) throw std::runtime_error("nothing to tap on \"" + name + "\"");
    return *point;
  }
  ff::Vec2 centreOf(const std::string& element) {
    ff::GameObject* o = world->findActive(element);
    const auto* rect = o != nullptr ? o->getComponent<ff::RectTransform>() : nullptr;
    if (rect == nullptr) throw std::runtime_error("no element \"" + element + "\"");
    return rect->screenRect().center();
  }
  // The room of floor 1, then the iron box's close-up.
  void openCloseUp() {
    tapAt(tapPointOf("1F"));
    settle(0.5);
    tapAt(tapPointOf("IronBoxTable"));
    settle(0.5);
    if (!world->find("CameraIronBox")->activeInHierarchy()) throw std::runtime_error("no close-up");
  }
};

void BM_MainSceneLoad(benchmark::State& state) {
  long long allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<GameScene>();
    state.ResumeTiming();
    const long long before = heapAllocations();
    scene->load();
    allocations += heapAllocations() - before;
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  state.counters["allocs/load"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MainSceneLoad)->Unit(benchmark::kMillisecond);

void steadyFrames(benchmark::State& state, GameScene& scene) {
  const long long before = heapAllocations();
  long long frames = 0;
  for (auto _ : state) {
    scene.world->step(kFrame);
    ++frames;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(heapAllocations() - before) / static_cast<double>(frames);
}

void BM_MainSceneRoomViewFrame(benchmark::State& state) {
  GameScene scene;
  scene.load();
  scene.settle(1.0);
  steadyFrames(state, scene);
}
BENCHMARK(BM_MainSceneRoomViewFrame)->Unit(benchmark::kMicrosecond);

void BM_MainSceneCloseUpFrame(benchmark::State& state) {
  GameScene scene;
  // A player who has set the key card: the car's doors open onto the room.
  for (const char* flag : {"C_KeyCard", "C_SetKeyCard"}) *ff::SaveData::Instance().boolField(flag) = true;
  scene.load();
  scene.settle(0.5);
  scene.openCloseUp();
  steadyFrames(state, scene);
}
BENCHMARK(BM_MainSceneCloseUpFrame)->Unit(benchmark::kMicrosecond);

// A tap (press frame and release frame) at one of three points of the room view: the car's closed
// doors (a ray that reaches a collider and changes nothing), an empty item slot of the bar (the user
// interface), and the top of the screen. allocs/press counts the press frame alone.
void BM_MainSceneTap(benchmark::State& state) {
  GameScene scene;
  scene.load();
  scene.settle(1.0);
  ff::Vec2 point{540.0f, 1700.0f};
  if (state.range(0) == 0) {
    const ff::Vec3 table = scene.world->find("IronBoxTable")->getComponent<ff::BoxCollider>()->worldCenter();
    const auto p = scene.world->find("Main Camera")->getComponent<ff::Camera>()->worldToScreenPoint(table);
    point = {p->x, p->y};
  } else if (state.range(0) == 1) {
    point = scene.centreOf("ItemListBtn (0)");
  }
  for (int i = 0; i < 3; ++i) scene.tapAt(point);  // caches warm, first-use allocations made
  long long pressAllocations = 0;
  for (auto _ : state) {
    scene.world->input().queuePointerDown(point);
    const long long before = heapAllocations();
    scene.world->step(kFrame);
    pressAllocations += heapAllocations() - before;
    scene.world->input().queuePointerUp(point);
    scene.world->step(kFrame);
  }
  state.counters["allocs/press"] =
      static_cast<double>(pressAllocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MainSceneTap)->ArgName("doors_slot_top")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
