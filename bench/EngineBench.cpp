// Engine figures: one frame of a busy scene, a tap ray cast, and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "HeapCount.h"
#include "platform/Behaviour.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/FileSystem.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/World.h"

namespace {

std::atomic<long long> g_allocations{0};

}  // namespace

long long heapAllocations() {
  return g_allocations.load();
}

// Counts every heap allocation of the process, so a benchmark can report allocations per frame.
void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

// A behaviour that polls every frame the way the room view does: checks input and its camera.
class Poller : public ff::Behaviour {
 public:
  ff::GameObject* watched = nullptr;
  int seen = 0;
  void update() override {
    if (!input().pointerUp() && watched != nullptr && watched->activeInHierarchy()) ++seen;
  }
};

struct BusyScene {
  ff::MemoryFileSystem files;
  std::unique_ptr<ff::World> world;

  BusyScene() {
    ff::WorldServices services;
    services.files = &files;
    services.contentFiles = &files;
    world = std::make_unique<ff::World>(std::move(services));
    ff::GameObject& cam = world->createObject("Main Camera");
    cam.addComponent<ff::Camera>();
    ff::GameObject* parent = nullptr;
    for (int i = 0; i < 1000; ++i) {
      // Groups of ten under one parent, like the props of a room.
      if (i % 10 == 0) parent = &world->createObject("group" + std::to_string(i));
      ff::GameObject& o = world->createObject("prop" + std::to_string(i), parent);
      o.setLocalPosition({static_cast<float>(i % 40) - 20.0f, static_cast<float>(i / 40) - 12.0f,
                          30.0f + static_cast<float>(i % 7)});
      o.setLocalScale({0.8f, 0.8f, 0.8f});
      o.addComponent<ff::BoxCollider>();
      if (i % 10 < 3) o.addComponent<Poller>().watched = &cam;
    }
    world->activateNewObjects();
    world->step(1.0 / 30.0);
  }
};

void BM_FrameOf1000ObjectsAnd300Pollers(benchmark::State& state) {
  BusyScene scene;
  for (int i = 0; i < 10; ++i) scene.world->step(1.0 / 30.0);
  const long long before = g_allocations.load();
  long long frames = 0;
  for (auto _ : state) {
    scene.world->step(1.0 / 30.0);
    ++frames;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameOf1000ObjectsAnd300Pollers)->Unit(benchmark::kMicrosecond);

void BM_TapRayCastAgainst1000Colliders(benchmark::State& state) {
  BusyScene scene;
  ff::Camera& camera = *scene.world->find("Main Camera")->getComponent<ff::Camera>();
  const ff::Ray ray = camera.screenPointToRay({540, 960});
  for (auto _ : state) {
    auto hit = scene.world->physics().raycast(ray, ff::kTapRayLength, ff::kTapLayerMask);
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(BM_TapRayCastAgainst1000Colliders)->Unit(benchmark::kMicrosecond);

// The same cast right after something moved: every world matrix is recomputed once.
void BM_TapRayCastAfterAMove(benchmark::State& state) {
  BusyScene scene;
  ff::GameObject& mover = *scene.world->find("prop0");
  ff::Camera& camera = *scene.world->find("Main Camera")->getComponent<ff::Camera>();
  const ff::Ray ray = camera.screenPointToRay({540, 960});
  float x = 0;
  for (auto _ : state) {
    mover.setLocalPosition({x += 0.001f, 0, 30});
    auto hit = scene.world->physics().raycast(ray, ff::kTapRayLength, ff::kTapLayerMask);
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(BM_TapRayCastAfterAMove)->Unit(benchmark::kMicrosecond);

}  // namespace
