// Code a player can never reach is not part of the game: every behaviour class the game registers is
// carried by an object of a shipped scene, and every sound-only cue is bound to something a player taps.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/game/RegisterBehaviours.h"
#include "platform/Behaviour.h"
#include "platform/Registry.h"
#include "support/TestWorld.h"

namespace ff {
namespace {

std::string join(const std::set<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
  return out;
}

class BehavioursInPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGameBehaviours(registry());
    w->device().setScreenSize(1080, 1920);
  }
  // The classes the scene's objects carry, and the operations its buttons and tap targets call.
  void collect(const std::string& scene) {
    const auto error = w->loadSceneNow(scene);
    ASSERT_FALSE(error.has_value()) << *error;
    w.frames(1);
    auto bound = [&](const BindingList& bindings) {
      for (const Binding& b : bindings) {
        const Behaviour* target = b.target();
        const ClassInfo* info = target != nullptr ? registry().classOf(*target) : nullptr;
        if (info != nullptr) calls.insert(info->name + "." + b.operation());
      }
    };
    w->forEachObject([&](const GameObject& o) {
      for (const auto& component : o.components())
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get()))
          if (const ClassInfo* info = registry().classOf(*behaviour)) carried.insert(info->name);
      if (const auto* button = o.getComponent<Button>()) bound(button->onClick);
      if (const auto* tap = o.getComponent<TapTarget>()) {
        bound(tap->onPointerDown);
        bound(tap->onPointerUp);
        bound(tap->onClick);
      }
    });
  }
  test::TestWorld w{true};
  std::set<std::string> carried;
  std::set<std::string> calls;
};

// Classes that no optional puzzle can carry yet without breaking the escape, each for what the progress
// record cannot give. A class here that a scene comes to carry fails the test too: take it off the list.
const std::set<std::string> kWaitingForAPlace = {};

TEST_F(BehavioursInPlay, EveryRegisteredClassIsCarriedAndEverySoundOnlyCueIsBound) {
  collect("TitleScene");
  collect("MainScene");
  std::set<std::string> unplaced, placedAfterAll;
  for (const std::string& name : registry().classNames()) {
    // The engine's own components and the bases that only lend bindings are not the game's behaviours.
    const ClassInfo* info = registry().find(name);
    if (info == nullptr || !info->isBehaviour || !info->create) continue;
    const bool waiting = kWaitingForAPlace.count(name) != 0;
    if (carried.count(name) == 0 && !waiting) unplaced.insert(name);
    if (carried.count(name) != 0 && waiting) placedAfterAll.insert(name);
  }
  EXPECT_EQ(join(unplaced), "") << "registered behaviours that no object of a shipped scene carries";
  EXPECT_EQ(join(placedAfterAll), "") << "in play now: take them off the waiting list";

  std::set<std::string> silent;
  const ClassInfo* soundOnly = registry().find("SoundOnly");
  ASSERT_NE(soundOnly, nullptr);
  for (const auto& op : soundOnly->operations)
    if (calls.count("SoundOnly." + op.name) == 0) silent.insert(op.name);
  EXPECT_EQ(join(silent), "") << "sound-only cues that nothing in the scenes calls";
}

}  // namespace
}  // namespace ff
