// A random player: thousands of random taps, presses and back keys on the real game scene, on the
// deterministic clock. After every step nothing may have failed, the save file must be whole, at most
// one inventory slot may be selected, and at most one of the room view and the close-up levels may
// take taps. A failure prints its seed and step; FF_SOAK_SEED and FF_SOAK_STEPS replay it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "app/game/Game.h"
#include "exploration/CameraController.h"
#include "exploration/DeeperCloseUp.h"
#include "exploration/SubCameraController.h"
#include "inventory/ItemListCameraController.h"
#include "platform/Diagnostics.h"
#include "platform/FileSystem.h"
#include "platform/Ui.h"
#include "state/SaveData.h"

namespace ff {
namespace {

unsigned long envOr(const char* name, unsigned long fallback) {
  const char* value = std::getenv(name);
  return value ? std::strtoul(value, nullptr, 10) : fallback;
}

// The levels that would take a tap on the 3D view right now.
int levelsTakingTaps(World& world) {
  int count = 0;
  world.forEachObject([&](GameObject& o) {
    for (const auto& c : o.components()) {
      if (auto* room = dynamic_cast<CameraController*>(c.get())) {
        if (room->isActiveAndEnabled() && room->mc != nullptr && room->mc->activeInHierarchy()) ++count;
      } else if (auto* first = dynamic_cast<SubCameraController*>(c.get())) {
        if (first->isActiveAndEnabled() && first->subcamera != nullptr &&
            first->subcamera->activeInHierarchy())
          ++count;
      } else if (auto* deeper = dynamic_cast<DeeperCloseUp*>(c.get())) {
        if (deeper->isActiveAndEnabled()) ++count;
      }
    }
  });
  return count;
}

std::vector<GameObject*> activeButtons(World& world) {
  std::vector<GameObject*> buttons;
  world.forEachObject([&](GameObject& o) {
    if (o.activeInHierarchy() && o.getComponent<Button>() && o.getComponent<RectTransform>())
      buttons.push_back(&o);
  });
  return buttons;
}

TEST(SoakTest, RandomTapsPressesAndBackKeysKeepTheGameSound) {
  const unsigned long seed = envOr("FF_SOAK_SEED", 20261223);
  const unsigned long steps = envOr("FF_SOAK_STEPS", 20000);
  setProblemsPrinted(false);
  clearRecentProblems();
  MemoryFileSystem disk;
  GameOptions options;
  options.dataDirectory = "/data";
  WorldServices services;
  services.files = &disk;
  SaveData::resetForTests();
  Game game(options, std::move(services));
  ASSERT_FALSE(game.start().has_value());
  World& world = game.world();
  ASSERT_FALSE(world.loadSceneNow("MainScene").has_value());
  world.advance(1.0);

  std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
  const Vec2 screen = world.device().screenSize();
  std::uniform_real_distribution<float> x(0.0f, screen.x), y(0.0f, screen.y);
  std::string lastAction;
  for (unsigned long step = 0; step < steps; ++step) {
    const unsigned roll = random() % 100;
    if (roll < 60) {
      const Vec2 p{x(random), y(random)};
      lastAction = "tap at " + std::to_string(p.x) + ", " + std::to_string(p.y);
      world.input().queuePointerDown(p);
      world.input().queuePointerUp(p);
      world.step(1.0 / 30.0);
      world.step(1.0 / 30.0);
    } else if (roll < 85) {
      const auto buttons = activeButtons(world);
      if (buttons.empty()) continue;
      GameObject* b = buttons[random() % buttons.size()];
      lastAction = "press " + b->name();
      const Vec2 p = b->getComponent<RectTransform>()->screenRect().center();
      world.input().queuePointerDown(p);
      world.input().queuePointerUp(p);
      world.step(1.0 / 30.0);
      world.step(1.0 / 30.0);
    } else if (roll < 92) {
      lastAction = "back key";
      world.input().queueKeyDown(Key::Escape);
      world.step(1.0 / 30.0);
    } else {
      const double seconds = static_cast<double>(random() % 300) / 100.0;
      lastAction = "wait " + std::to_string(seconds);
      world.advance(seconds);
    }
    const std::string where =
        "seed " + std::to_string(seed) + ", step " + std::to_string(step) + " (" + lastAction + ")";

    for (const std::string& problem : recentProblems())
      ASSERT_EQ(problem.find(" failed: "), std::string::npos) << where << ": " << problem;
    clearRecentProblems();
    if (const auto file = disk.readAll("/data/SaveData")) {
      const auto parsed = nlohmann::json::parse(*file, nullptr, false);
      ASSERT_TRUE(parsed.is_object() && parsed.size() == SaveData::kFieldCount)
          << where << ": the save file is not whole";
    }
    if (ItemListCameraController::instance != nullptr) {
      int selected = 0;
      for (bool s : ItemListCameraController::instance->itemListBtn) selected += s ? 1 : 0;
      ASSERT_LE(selected, 1) << where << ": more than one inventory slot selected";
    }
    ASSERT_LE(levelsTakingTaps(world), 1) << where << ": more than one level takes taps";
    if (world.sceneName() != "MainScene") {
      // The home button took the player to the title: come back, as a player would.
      world.advance(1.0);
      ASSERT_FALSE(world.loadSceneNow("MainScene").has_value()) << where;
      world.advance(1.0);
    }
  }
  SaveData::resetForTests();
  SaveData::configureDefault();
  setProblemsPrinted(true);
}

}  // namespace
}  // namespace ff
