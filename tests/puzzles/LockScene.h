#pragma once
// Small scenes for the dial locks and push-button panels: a close-up camera at the origin looking
// down +Z at the tappable dials, a close-up marker object the dials test, the game scene's hub with
// its buttons and main camera, the elevator's floor buttons and labels, and the inventory controller.

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game/RegisterBehaviours.h"
#include "inventory/ItemListCameraController.h"
#include "platform/Collider.h"
#include "platform/Mesh.h"
#include "platform/TextMesh.h"
#include "platform/Ui.h"
#include "shell/AwakeScript.h"
#include "support/TestWorld.h"

namespace ff::locktest {

using json = nlohmann::json;

inline json object(const std::string& name, json components = json::array(), json extra = json::object()) {
  json o = {{"name", name}, {"components", std::move(components)}};
  for (auto& [key, value] : extra.items()) o[key] = value;
  return o;
}

// A part the player taps, at (x, y, 5): a box collider, the given components and a tap binding.
inline json tapPart(const std::string& name, float x, const std::string& target, const std::string& call,
                    json components = json::array(), float y = 0.0f) {
  json all = json::array({{{"type", "BoxCollider"}, {"size", {0.8, 0.8, 0.8}}}});
  for (auto& c : components) all.push_back(c);
  all.push_back({{"type", "TapTarget"}, {"onClick", {{{"target", target}, {"call", call}}}}});
  return object(name, all, {{"position", {x, y, 5}}});
}

// The objects every lock scene has.
inline json commonObjects() {
  json labels = json::array();
  json buttons = json::array();
  json children = json::array();
  for (int k = 0; k < 5; ++k) {
    buttons.push_back("Elevator/Floor" + std::to_string(k + 1));
    children.push_back({{"name", "Floor" + std::to_string(k + 1)}, {"active", false}});
  }
  for (int k = 0; k < 6; ++k) {
    labels.push_back("Elevator/Label" + std::to_string(k));
    children.push_back({{"name", "Label" + std::to_string(k)}, {"components", {{{"type", "TextMesh"}}}}});
  }
  return json::array({
      object("CloseUp", {{{"type", "Camera"}}}),
      object("CloseUpShowing"),
      object("MainCamera", {{{"type", "Camera"}, {"enabled", false}}}, {{"active", false}}),
      object("BackButton", {{{"type", "Button"}}}),
      object("LeftButton", {{{"type", "Button"}, {"interactable", false}}}),
      object("RightButton", {{{"type", "Button"}, {"interactable", false}}}),
      object("HintArrow"),
      object("Elevator", {{{"type", "Elevator"}, {"buttonNumber", buttons}, {"text", labels}}},
             {{"children", children}}),
      object("Inventory", {{{"type", "ItemListCameraController"}, {"Item_Binoculars", "BarBinoculars"}}}),
      object("BarBinoculars"),
      object("Hub", {{{"type", "AwakeScript"},
                      {"backButton", "BackButton"},
                      {"leftButton", "LeftButton"},
                      {"rightButton", "RightButton"},
                      {"maincamera", "MainCamera"},
                      {"pHintArrow", "HintArrow"},
                      {"elevator", "Elevator"}}}),
  });
}

class LockSceneTest : public ::testing::Test {
 protected:
  LockSceneTest() { freshWorld(); }

  // Table cases each run in a world of their own, with a new progress record.
  void freshWorld() {
    world_.reset();
    world_.emplace();
    registerGameBehaviours(registry());
    w()->device().setScreenSize(1000, 1000);
  }
  test::TestWorld& w() { return *world_; }

  // Loads the common objects and these; the scene starts, and the back button is on as in a close-up.
  void load(const json& objects) {
    json all = commonObjects();
    for (const auto& o : objects) all.push_back(o);
    w().loadText(json{{"objects", all}}.dump());
    w().frames(1);
    button("BackButton").interactable = true;
  }

  // Only the close-up camera, its marker and these objects: no hub, inventory or elevator.
  void loadBare(const json& objects) {
    json all = json::array({object("CloseUp", {{{"type", "Camera"}}}), object("CloseUpShowing")});
    for (const auto& o : objects) all.push_back(o);
    w().loadText(json{{"objects", all}}.dump());
    w().frames(1);
  }

  GameObject& find(const std::string& path) {
    GameObject* o = w()->findPath(path);
    if (o == nullptr) o = w()->find(path);
    if (o == nullptr) throw std::runtime_error("no object \"" + path + "\"");
    return *o;
  }
  template <class T>
  T& component(const std::string& path) {
    T* c = find(path).getComponent<T>();
    if (c == nullptr) throw std::runtime_error("\"" + path + "\" lacks the component");
    return *c;
  }
  Button& button(const std::string& path) { return component<Button>(path); }
  bool backOn() { return button("BackButton").interactable; }
  bool colliderOn(const std::string& path) { return component<Collider>(path).enabled(); }
  // The object's local rotation is that of these Euler angles (read-back angles are ambiguous at 90°).
  bool turnedTo(const std::string& path, Vec3 euler) {
    return std::abs(glm::dot(find(path).localRotation(), eulerToQuat(euler))) > 0.9999f;
  }
  bool hidden(const std::string& path) { return find(path).layer() == 2; }
  void showCloseUp(bool showing) { find("CloseUpShowing").setActive(showing); }
  std::size_t played(std::string_view key) { return w().sounds().count(key); }
  const RecordedSound* last(std::string_view key) { return w().sounds().last(key); }
  // The flag as the save file holds it.
  bool savedFlag(const std::string& name) {
    const ReadResult file = w().files.read("/data/SaveData");
    if (file.status != ReadStatus::Ok) return false;
    const json j = json::parse(file.text);
    return j.contains(name) && j[name].get<bool>();
  }

  std::optional<test::TestWorld> world_;
};

}  // namespace ff::locktest
