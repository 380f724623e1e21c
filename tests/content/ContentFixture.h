// What the content tests on the real game scene share: the game's behaviours registered on a 1080 x 1920
// screen, the progress record's flags, MainScene loaded as a continuing player finds it, and the lookups,
// turns, taps and presses every walk through the rooms uses. Each test sets its own settle times.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/game/RegisterBehaviours.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "support/ScreenBox.h"
#include "support/TestWorld.h"

namespace ff::test {

constexpr float kThumb = 126.0f;  // pixels on a 1080 x 1920 screen

// The screen rectangles of the buttons showing now (the turn arrows, Back, Menu, the bar's slots): what a
// target's centre must stay clear of.
inline std::vector<Rect> shownControls(World& world) {
  std::vector<Rect> controls;
  world.forEachObject([&](GameObject& o) {
    if (o.activeInHierarchy() && o.getComponent<Button>() && o.getComponent<RectTransform>())
      controls.push_back(o.getComponent<RectTransform>()->screenRect());
  });
  return controls;
}

// What keeps a target (a box or capsule collider: the box that holds it) from a thumb in a camera's view:
// under kThumb across, its centre off that camera's screen, or its centre under one of `controls`; each
// problem on a line of its own.
inline void reportThumbProblems(std::ostream& problems, const Camera& camera, const std::string& cameraName,
                                const GameObject& o, const std::string& target,
                                const std::vector<Rect>& controls) {
  const Collider* collider = o.getComponent<BoxCollider>();
  if (collider == nullptr) collider = o.getComponent<CapsuleCollider>();
  if (collider == nullptr) throw std::runtime_error(target + " has no box or capsule collider");
  const Bounds bounds = collider->localBounds();
  const auto area = screenRectOfBox(camera, o, (bounds.lo + bounds.hi) * 0.5f, bounds.hi - bounds.lo);
  if (!area) throw std::runtime_error(target + " is behind " + cameraName);
  if (std::min(area->width, area->height) < kThumb)
    problems << "\n  " << target << " in " << cameraName << ": " << std::min(area->width, area->height)
             << " px";
  const auto centre = camera.worldToScreenPoint(collider->worldCenter());
  const Vec2 c{centre->x, centre->y};
  if (!camera.pixelRect().contains(c)) problems << "\n  " << target << " off the screen of " << cameraName;
  for (const Rect& r : controls)
    if (r.contains(c)) problems << "\n  " << target << " in " << cameraName << " under a control";
}

inline bool sameColour(const Color& a, const Color& b) {
  return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
}

// Things in the order a player reads them on screen: rows from the top, each row from the left.
template <class T>
std::vector<T> inReadingOrder(std::vector<std::pair<Vec2, T>> cells) {
  std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
    if (std::abs(a.first.y - b.first.y) > 20.0f) return a.first.y > b.first.y;
    return a.first.x < b.first.x;
  });
  std::vector<T> out;
  for (auto& c : cells) out.push_back(std::move(c.second));
  return out;
}

class ContentFixture : public ::testing::Test {
 protected:
  ContentFixture() {
    registerGameBehaviours(registry());
    w->device().setScreenSize(1080, 1920);
  }

  // Sets every named flag of the progress record.
  template <class Names>
  void raise(const Names& names) {
    for (const char* f : names) *flag(f) = true;
  }
  // The game scene as a player continuing from the progress record finds it.
  void loadMainScene() {
    if (const auto error = w->loadSceneNow("MainScene")) throw std::runtime_error(*error);
    w.seconds(0.5);
  }
  bool* flag(const std::string& name) {
    bool* f = w.save().boolField(name);
    if (f == nullptr) throw std::runtime_error("no flag " + name);
    return f;
  }

  GameObject& named(const std::string& name) {
    GameObject* o = w->find(name);
    if (o == nullptr) throw std::runtime_error("no object " + name);
    return *o;
  }
  GameObject& at(const std::string& path) {
    GameObject* o = w->findPath(path);
    if (o == nullptr) throw std::runtime_error("no object " + path);
    return *o;
  }
  bool showing(const std::string& name) { return named(name).activeInHierarchy(); }
  int layer(const std::string& name) { return named(name).layer(); }
  std::size_t played(std::string_view key) { return w.sounds().count(key); }

  void turn(const char* button, int times = 1) {
    for (int i = 0; i < times; ++i) {
      w.press(button);
      w.seconds(turnSettle);
    }
  }
  void open(const std::string& name) {
    w.tap(name);
    w.seconds(openSettle);
  }
  void back(int levels = 1) {
    for (int i = 0; i < levels; ++i) {
      w.press("BackButton");
      w.seconds(backSettle);
    }
  }
  void select(int slot) { w.press("ItemListBtn (" + std::to_string(slot) + ")"); }

  Vec2 onScreen(const std::string& cameraName, Vec3 world) {
    const auto p = named(cameraName).getComponent<Camera>()->worldToScreenPoint(world);
    if (!p) throw std::runtime_error("behind " + cameraName);
    return {p->x, p->y};
  }

  TestWorld w{true};
  // Seconds the walk waits after each turn, close-up tap and step back.
  double turnSettle = 0.5;
  double openSettle = 0.5;
  double backSettle = 0.5;
};

}  // namespace ff::test
