#include "platform/SceneMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Collider.h"
#include "platform/Ui.h"
#include "support/TestWorld.h"

namespace ff {
namespace {

std::uintptr_t address(const void* p) {
  return reinterpret_cast<std::uintptr_t>(p);
}

TEST(SceneMemoryTest, BlocksGoBackWithTheirLastAllocationOnceTheBuildIsOver) {
  const std::size_t baseline = SceneMemory::blocksHeld();
  void* heap = SceneMemory::allocate(40);
  EXPECT_EQ(SceneMemory::blocksHeld(), baseline) << "outside a build: the heap";
  SceneMemory::release(heap);

  std::vector<void*> general;
  void* behaviour = nullptr;
  void* inner = nullptr;
  {
    const SceneMemory::Scope scope;
    for (int i = 0; i < 3; ++i) general.push_back(SceneMemory::allocate(24 + 40 * i));
    behaviour = SceneMemory::allocate(100, SceneMemory::Stream::Behaviours);
    EXPECT_EQ(SceneMemory::blocksHeld(), baseline + 2) << "one block for each stream";
    for (std::size_t i = 0; i < general.size(); ++i) {
      EXPECT_EQ(address(general[i]) % 16, 0u);
      if (i > 0) {
        EXPECT_GT(address(general[i]), address(general[i - 1])) << "placed in the order made";
      }
    }
    {
      const SceneMemory::Scope nested;
      inner = SceneMemory::allocate(16);
      EXPECT_EQ(SceneMemory::blocksHeld(), baseline + 3) << "a nested build places in blocks of its own";
    }
    SceneMemory::release(inner);
    EXPECT_EQ(SceneMemory::blocksHeld(), baseline + 2);
    // Everything released while the build still fills its blocks: they stay for what comes next.
    SceneMemory::release(general[0]);
    SceneMemory::release(behaviour);
    EXPECT_EQ(SceneMemory::blocksHeld(), baseline + 2);
    general.push_back(SceneMemory::allocate(8));
  }
  EXPECT_EQ(SceneMemory::blocksHeld(), baseline + 1) << "the empty behaviour block went with the build";
  SceneMemory::release(general[1]);
  SceneMemory::release(general[2]);
  EXPECT_EQ(SceneMemory::blocksHeld(), baseline + 1);
  SceneMemory::release(general[3]);
  EXPECT_EQ(SceneMemory::blocksHeld(), baseline);

  // A large allocation goes to the heap rather than waste a block.
  const SceneMemory::Scope scope;
  void* large = SceneMemory::allocate(std::size_t{1} << 20);
  EXPECT_EQ(SceneMemory::blocksHeld(), baseline);
  SceneMemory::release(large);
}

// A behaviour that owns heap memory: its destructor must run wherever it lives (the leak check of
// the sanitizer build sees the note otherwise).
class Keeper : public Behaviour {
 public:
  static inline int destroyed = 0;
  static inline int updates = 0;
  std::string note = std::string(100, 'k');
  std::vector<int> marks = std::vector<int>(50, 1);
  ~Keeper() override { ++destroyed; }
  void update() override { ++updates; }
};

class SceneMemoryWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registry().replace<Keeper>("Keeper");
    Keeper::destroyed = 0;
    Keeper::updates = 0;
    w.files.put("/scenes/A.json", R"({"objects": [
      {"name": "hall", "components": [{"type": "Keeper"}, {"type": "BoxCollider"}],
       "children": [{"name": "lamp", "components": [{"type": "Keeper"}]}, {"name": "rug"}]},
      {"name": "guide", "survives": true, "components": [{"type": "Keeper"}],
       "children": [{"name": "badge", "components": [{"type": "BoxCollider"}]}]}]})");
    w.files.put("/scenes/B.json", R"({"objects": [{"name": "yard", "components": [{"type": "Keeper"}]}]})");
    w.files.put("/scenes/Empty.json", R"({"objects": []})");
  }
  test::TestWorld w;
};

TEST_F(SceneMemoryWorldTest, ObjectsMadeOrDestroyedBetweenLoadsAndSurvivorsOutliveTheirScene) {
  const std::size_t baseline = SceneMemory::blocksHeld();
  ASSERT_FALSE(w->loadSceneNow("A").has_value());
  EXPECT_GT(SceneMemory::blocksHeld(), baseline) << "the scene's objects sit in blocks of their own";
  w.frames(2);
  GameObject& hall = *w->find("hall");
  GameObject& guide = *w->find("guide");

  // Destroyed early: its place is given back, its destructor runs, the rest plays on.
  w->destroy(*w->find("lamp"));
  w.frames(1);
  EXPECT_EQ(Keeper::destroyed, 1);
  EXPECT_EQ(hall.children().size(), 1u);

  // Made at run time, under scene objects: from the heap, and the scene's lists grow onto the heap.
  GameObject& late = w->createObject("late", &hall);
  late.addComponent<Keeper>();
  GameObject& brief = w->createObject("brief", &guide);
  brief.addComponent<Keeper>();
  hall.addComponent<Keeper>();
  for (int i = 0; i < 20; ++i) w->createObject("pebble" + std::to_string(i), &hall);
  w.frames(2);
  w->destroy(brief);
  w.frames(1);
  EXPECT_EQ(Keeper::destroyed, 2);
  EXPECT_EQ(hall.children().size(), 22u);
  EXPECT_EQ(hall.find("late"), &late);

  // Another scene loaded: A's own objects go with every destructor; its survivor stays in play.
  const int updatesBefore = Keeper::updates;
  w->loadScene("B");
  w.frames(1);
  EXPECT_EQ(Keeper::destroyed, 5) << "hall's two keepers and late's";
  EXPECT_EQ(w->find("hall"), nullptr);
  ASSERT_EQ(w->find("guide"), &guide);
  EXPECT_EQ(guide.find("badge")->getComponent<BoxCollider>()->gameObject().name(), "badge");
  EXPECT_EQ(w->colliders().size(), 1u) << "the badge's; the hall's went";
  w.frames(2);
  EXPECT_GT(Keeper::updates, updatesBefore + 2) << "the survivor and yard update";

  // B unloaded while A's survivor stays: B's blocks go back, A's block that holds the survivor stays.
  const std::size_t withB = SceneMemory::blocksHeld();
  ASSERT_FALSE(w->loadSceneNow("Empty").has_value());
  EXPECT_EQ(Keeper::destroyed, 6);
  EXPECT_LT(SceneMemory::blocksHeld(), withB);
  EXPECT_GT(SceneMemory::blocksHeld(), baseline);
  EXPECT_EQ(w->find("guide"), &guide);

  w->destroy(guide);
  w.frames(1);
  EXPECT_EQ(Keeper::destroyed, 7);
  EXPECT_EQ(SceneMemory::blocksHeld(), baseline) << "nothing of either scene is left";
}

// Colliders and layout parts own nothing and go with their object's place unvisited, unless one has
// handed out a lifetime token, which must still read nullptr once it is gone.
TEST_F(SceneMemoryWorldTest, ComponentsThatOwnNothingGoWithTheirObjectAndTheirTokensStillClear) {
  w.files.put("/scenes/Plain.json", R"({"objects": [
    {"name": "shelf", "components": [{"type": "BoxCollider"}, {"type": "Keeper"}, {"type": "SphereCollider"},
      {"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "CapsuleCollider"}]}]})");
  const std::size_t baseline = SceneMemory::blocksHeld();
  ASSERT_FALSE(w->loadSceneNow("Plain").has_value());
  GameObject& shelf = *w->find("shelf");
  const std::shared_ptr<Component*> sphere = shelf.getComponent<SphereCollider>()->lifetimeToken();
  const std::shared_ptr<Component*> group = shelf.getComponent<CanvasGroup>()->lifetimeToken();
  // One made at run time sits on the heap, apart from its object: it is visited as before.
  const std::shared_ptr<Component*> late = shelf.addComponent<BoxCollider>().lifetimeToken();
  w.frames(1);
  EXPECT_EQ(w->colliders().size(), 4u);
  ASSERT_FALSE(w->loadSceneNow("Empty").has_value());
  EXPECT_EQ(*sphere, nullptr);
  EXPECT_EQ(*group, nullptr);
  EXPECT_EQ(*late, nullptr);
  EXPECT_EQ(Keeper::destroyed, 1);
  EXPECT_TRUE(w->colliders().empty());
  EXPECT_EQ(SceneMemory::blocksHeld(), baseline) << "the places that went unvisited were given back";
}

// A tap target's bindings are made with its scene, beside it: the list and the token its behaviour
// hands them go with the scene. A copy kept past the unload keeps the block until it goes, and does
// nothing when called.
class Bell : public Behaviour {
 public:
  static inline int rings = 0;
  void Ring() { ++rings; }
};

TEST_F(SceneMemoryWorldTest, BindingsGoWithTheirSceneUnlessACopyOutlivesIt) {
  registry().replace<Bell>("Bell").op("Ring", &Bell::Ring);
  w.files.put("/scenes/Tap.json", R"({"objects": [{"name": "bell", "components": [{"type": "Bell"},
    {"type": "TapTarget", "onClick": [{"target": "bell", "call": "Bell.Ring"}]}]}]})");
  const std::size_t baseline = SceneMemory::blocksHeld();
  ASSERT_FALSE(w->loadSceneNow("Tap").has_value());
  const TapTarget& tap = *w->find("bell")->getComponent<TapTarget>();
  ASSERT_EQ(tap.onClick.size(), 1u);
  EXPECT_TRUE(SceneMemory::sameBlock(&tap, tap.onClick.data()));
  Bell::rings = 0;
  invokeAll(tap.onClick);
  EXPECT_EQ(Bell::rings, 1);

  auto kept = std::make_unique<BindingList>(tap.onClick);
  ASSERT_FALSE(w->loadSceneNow("Empty").has_value());
  EXPECT_GT(SceneMemory::blocksHeld(), baseline) << "the kept binding's token sits in the scene's block";
  EXPECT_EQ((*kept)[0].target(), nullptr);
  invokeAll(*kept);
  EXPECT_EQ(Bell::rings, 1);
  kept.reset();
  EXPECT_EQ(SceneMemory::blocksHeld(), baseline) << "the block went with the last copy";
}

TEST_F(SceneMemoryWorldTest, ARefusedSceneGivesItsBlocksBack) {
  setProblemsPrinted(false);
  w.files.put("/scenes/Bad.json", R"({"objects": [{"name": "a", "components": [{"type": "Keeper"}]},
    {"name": "b", "components": [{"type": "Keeper", "nope": 1}]}]})");
  const std::size_t baseline = SceneMemory::blocksHeld();
  EXPECT_TRUE(w->loadSceneNow("Bad").has_value());
  setProblemsPrinted(true);
  EXPECT_EQ(Keeper::destroyed, 2);
  EXPECT_EQ(w->objectCount(), 0u);
  EXPECT_EQ(SceneMemory::blocksHeld(), baseline);
}

}  // namespace
}  // namespace ff
