#pragma once
// Small scenes for the order puzzles and devices: a close-up camera looking down +Z at tappable parts,
// the game scene's hub with its back button, the inventory controller, and the registered behaviours.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "app/game/RegisterBehaviours.h"
#include "inventory/ItemListCameraController.h"
#include "platform/AudioManager.h"
#include "platform/Ui.h"
#include "shell/AwakeScript.h"
#include "support/TestWorld.h"

namespace ff::devicetest {

// A binding of a tap: the object whose behaviour is called, and "Class.Op".
struct Call {
  std::string target;
  std::string op;
};

inline constexpr const char* kBox = R"({"type": "BoxCollider", "size": [0.8, 0.8, 0.8]})";
inline constexpr const char* kCapsule = R"({"type": "CapsuleCollider", "radius": 0.4, "height": 0.8})";

// A part the player taps: at (x, y, 5) with these components (a collider first), whose click makes the calls.
inline std::string tapPart(const std::string& name, float x, float y, std::initializer_list<Call> calls,
                           const std::string& components = kBox) {
  std::string bindings;
  for (const Call& call : calls) {
    if (!bindings.empty()) bindings += ", ";
    bindings += R"({"target": ")" + call.target + R"(", "call": ")" + call.op + R"("})";
  }
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
         R"(, 5], "components": [)" + components + R"(, {"type": "TapTarget", "onClick": [)" + bindings +
         "]}]}";
}

// The hub, its back button and the inventory controller, as the game scene has them.
inline std::string hubObjects(const std::string& hubFields = "") {
  return R"({"name": "BackButton", "components": [{"type": "Button"}]},
    {"name": "Inventory", "components": [{"type": "ItemListCameraController"}]},
    {"name": "Hub", "components": [{"type": "AwakeScript", "backButton": "BackButton")" +
         (hubFields.empty() ? "" : ", " + hubFields) + "}]}";
}

inline std::string scene(std::initializer_list<std::string> objects) {
  std::string list;
  for (const auto& o : objects) {
    if (!list.empty()) list += ",\n";
    list += o;
  }
  return "{\"objects\": [\n" + list + "\n]}";
}

class DeviceSceneTest : public ::testing::Test {
 protected:
  DeviceSceneTest() {
    registerGameBehaviours(registry());
    w->device().setScreenSize(1000, 1000);
  }

  void load(const std::string& json) {
    w.loadText(json);
    w.frames(1);  // the scene starts
  }
  GameObject& object(const std::string& path) {
    GameObject* o = w->findPath(path);
    if (o == nullptr) o = w->find(path);
    if (o == nullptr) throw std::runtime_error("no object \"" + path + "\"");
    return *o;
  }
  template <class T>
  T& behaviour(const std::string& path) {
    T* b = object(path).getComponent<T>();
    if (b == nullptr) throw std::runtime_error("\"" + path + "\" lacks the behaviour");
    return *b;
  }
  void select(int slot) {
    ItemListCameraController::instance->itemListBtn[static_cast<std::size_t>(slot)] = true;
  }
  bool selected(int slot) const {
    return ItemListCameraController::instance->itemListBtn[static_cast<std::size_t>(slot)];
  }
  bool backButtonOn() { return behaviour<Button>("BackButton").interactable; }
  void setBackButton(bool on) { behaviour<Button>("BackButton").interactable = on; }
  bool hidden(const std::string& path) { return object(path).layer() == 2; }
  std::size_t played(std::string_view key) { return w.sounds().count(key); }
  const RecordedSound* lastSound() {
    const auto& all = w.sounds().sounds();
    return all.empty() ? nullptr : &all.back();
  }

  test::TestWorld w;
};

}  // namespace ff::devicetest
