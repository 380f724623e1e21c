// How the engine's cost grows with the scene: synthetic scenes of 1,000, 10,000 and 100,000 objects,
// built like the game's rooms (a root per room holding nine props, a behaviour per room that refers to
// one of its props by name, a tap binding on every third prop), loaded from scene text, stepped, ray
// cast and unloaded. Each step of ten times the objects should cost about ten times as much.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "HeapCount.h"
#include "platform/Behaviour.h"
#include "platform/Camera.h"
#include "platform/FileSystem.h"
#include "platform/Physics.h"
#include "platform/Registry.h"
#include "platform/SceneLoader.h"
#include "platform/World.h"

namespace {

// The room's behaviour: polls every frame and takes taps on its props.
class Ward : public ff::Behaviour {
 public:
  ff::GameObject* watched = nullptr;
  int seen = 0;
  int touches = 0;
  void update() override {
    if (!input().pointerUp() && watched != nullptr && watched->activeInHierarchy()) ++seen;
  }
  void Touch() { ++touches; }
};

void registerWard() {
  static const bool once = [] {
    ff::registry().add<Ward>("BenchWard").field("watched", &Ward::watched).op("Touch", &Ward::Touch);
    return true;
  }();
  (void)once;
}

// Rooms laid out on a square wall in front of the camera, 4 units apart.
std::string syntheticScene(int objects) {
  const int rooms = objects / 10;
  const int across = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(rooms))));
  std::string text = R"({"objects": [{"name": "Main Camera", "position": [)" + std::to_string(across * 2) +
                     ", " + std::to_string(across * 2) +
                     R"(, 0], "components": [{"type": "Camera", "far": 100000}]})";
  text.reserve(static_cast<std::size_t>(objects) * 150);
  for (int r = 0; r < rooms; ++r) {
    const std::string room = "room" + std::to_string(r);
    text += R"(, {"name": ")" + room + R"(", "position": [)" + std::to_string((r % across) * 4) + ", " +
            std::to_string((r / across) * 4) + ", " + std::to_string(30 + r % 7) +
            R"(], "components": [{"type": "BenchWard", "watched": ")" + room + R"(p4"}], "children": [)";
    for (int p = 0; p < 9; ++p) {
      if (p > 0) text += ", ";
      text += R"({"name": ")" + room + "p" + std::to_string(p) + R"(", "position": [)" +
              std::to_string(p % 3) + ", " + std::to_string(p / 3) + R"(, 0], "scale": [0.8, 0.8, 0.8],)" +
              R"( "components": [{"type": "BoxCollider"})";
      if (p % 3 == 0)
        text += R"(, {"type": "TapTarget", "onClick": [{"target": ")" + room +
                R"(", "call": "BenchWard.Touch"}]})";
      text += "]}";
    }
    text += "]}";
  }
  text += "]}";
  return text;
}

struct SyntheticWorld {
  ff::MemoryFileSystem files;
  std::unique_ptr<ff::World> world;

  SyntheticWorld() {
    registerWard();
    files.put("/scenes/Empty.json", R"({"objects": []})");
    ff::WorldServices services;
    services.files = &files;
    services.contentFiles = &files;
    services.sceneDirectory = "/scenes";
    world = std::make_unique<ff::World>(std::move(services));
    world->device().setScreenSize(1080, 1920);
  }
  void load(const std::string& text) {
    const ff::SceneBuild built = ff::SceneLoader::buildFromText(*world, text, "Synthetic.json");
    if (!built.error.empty()) throw std::runtime_error(built.error);
    world->activateNewObjects();
  }
  void unload() { world->loadSceneNow("Empty"); }
};

const std::string& sceneOf(int objects) {
  static std::string texts[3];
  const int slot = objects >= 100000 ? 2 : objects >= 10000 ? 1 : 0;
  if (texts[slot].empty()) texts[slot] = syntheticScene(objects);
  return texts[slot];
}

void BM_SyntheticLoad(benchmark::State& state) {
  const std::string& text = sceneOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<SyntheticWorld>();
    state.ResumeTiming();
    scene->load(text);
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SyntheticLoad)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SyntheticUnload(benchmark::State& state) {
  const std::string& text = sceneOf(static_cast<int>(state.range(0)));
  SyntheticWorld scene;
  for (auto _ : state) {
    state.PauseTiming();
    scene.load(text);
    scene.world->step(1.0 / 30.0);
    state.ResumeTiming();
    scene.unload();
  }
}
BENCHMARK(BM_SyntheticUnload)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same unload after play has moved the scene out of the processor's caches, as a scene that has
// been played for a while is: every size then reads its objects from memory, and the step from
// 10,000 to 100,000 objects shows the engine's growth rather than the size of the shared cache.
void BM_SyntheticUnloadCold(benchmark::State& state) {
  const std::string& text = sceneOf(static_cast<int>(state.range(0)));
  SyntheticWorld scene;
  // Twice the largest shared cache of the machines we measure on: walking it leaves next to nothing
  // of the scene in them.
  std::vector<std::uint64_t> other((std::size_t{64} << 20) / sizeof(std::uint64_t), 1);
  for (auto _ : state) {
    state.PauseTiming();
    scene.load(text);
    scene.world->step(1.0 / 30.0);
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < other.size(); i += 8) sum += ++other[i];
    benchmark::DoNotOptimize(sum);
    state.ResumeTiming();
    scene.unload();
  }
}
// A fixed count: each iteration's untimed walk costs far more than a small scene's unload.
BENCHMARK(BM_SyntheticUnloadCold)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

void BM_SyntheticFrame(benchmark::State& state) {
  SyntheticWorld scene;
  scene.load(sceneOf(static_cast<int>(state.range(0))));
  for (int i = 0; i < 10; ++i) scene.world->step(1.0 / 30.0);
  const long long before = heapAllocations();
  long long frames = 0;
  for (auto _ : state) {
    scene.world->step(1.0 / 30.0);
    ++frames;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(heapAllocations() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_SyntheticFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Sixteen tap rays over the screen, hits and misses, as one iteration.
void BM_SyntheticRayCast(benchmark::State& state) {
  SyntheticWorld scene;
  scene.load(sceneOf(static_cast<int>(state.range(0))));
  scene.world->step(1.0 / 30.0);
  ff::Camera& camera = *scene.world->find("Main Camera")->getComponent<ff::Camera>();
  ff::Ray rays[16];
  for (int i = 0; i < 16; ++i)
    rays[i] =
        camera.screenPointToRay({67.5f + 135.0f * static_cast<float>(i % 8), 480.0f + 960.0f * (i / 8)});
  int hits = 0;
  for (auto _ : state) {
    for (const ff::Ray& ray : rays)
      if (scene.world->physics().raycast(ray, ff::kTapRayLength, ff::kTapLayerMask)) ++hits;
  }
  state.counters["hits/cast"] = static_cast<double>(hits) / static_cast<double>(state.iterations() * 16);
}
BENCHMARK(BM_SyntheticRayCast)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
