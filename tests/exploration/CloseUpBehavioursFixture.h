#pragma once

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "app/game/RegisterBehaviours.h"
#include "exploration/SetLayerRecursively.h"
#include "exploration/SubCamera2.h"
#include "exploration/SubCamera3.h"
#include "exploration/ZoomCameraObj.h"
#include "inventory/ItemListCameraController.h"
#include "shell/AwakeScript.h"
#include "support/TestWorld.h"

namespace ff::test {

using nlohmann::json;

inline json sceneObject(const std::string& name, json components = json::array(),
                        json children = json::array()) {
  return {{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
}

inline json uiButton(const std::string& name, Vec2 lowerLeft) {
  return sceneObject(name, {{{"type", "RectTransform"},
                             {"anchorMin", {0, 0}},
                             {"anchorMax", {0, 0}},
                             {"pivot", {0, 0}},
                             {"position", {lowerLeft.x, lowerLeft.y}},
                             {"size", {100, 100}}},
                            {{"type", "Image"}},
                            {{"type", "Button"}}});
}

// The camera levels of the game cut down to one chain: the room view, a first-level close-up, the
// second-level close-up "Level2" under test and a third-level one "Level3", each camera looking down +Z
// from its own spot, with the hub's buttons and overlay, and the inventory bar. Props are added per test
// in front of the camera of their level.
class CloseUpFixture {
 public:
  static constexpr float kLevelSpacing = 100.0f;
  static constexpr float kPropDistance = 8.0f;

  CloseUpFixture() {
    registerGameBehaviours(registry());
    w->device().setScreenSize(1000, 1000);
  }

  json scene() const {
    json ui = json::array({uiButton("BackButton", {20, 880}), uiButton("LeftButton", {20, 20}),
                           uiButton("RightButton", {880, 20})});
    json objects = json::array();
    objects.push_back(sceneObject("Canvas", {{{"type", "Canvas"}}}, ui));
    json overlay = sceneObject("Overlay");
    overlay["active"] = false;
    objects.push_back(overlay);
    objects.push_back(camera("MainCamera", 0, json::array()));
    objects.push_back(camera("Level1", 1, json::array()));  // the zoom closes it when the scene starts
    objects.push_back(camera(
        "Level2", 2, {{{"type", "SubCamera2"}, {"subcamera", "Level1"}, {"subcamera2Ray", "Level2"}}}));
    objects.push_back(camera(
        "Level3", 3, {{{"type", "SubCamera3"}, {"subcamera2", "Level2"}, {"subcamera3Ray", "Level3"}}}));
    objects.push_back(sceneObject("RoomZoom", {{{"type", "ZoomCameraObj"}, {"subcamera", "Level1"}}}));

    json zoomCamera = sceneObject("ItemZoomCamera");
    zoomCamera["active"] = false;
    json gearWall = json::array();
    for (const char* part : {"High", "Low", "SetGear1", "SetGear2", "SetGear3", "SetGear4", "SetGear5"})
      gearWall.push_back(sceneObject(part));
    json controller = {{"type", "ItemListCameraController"}, {"itemZoomCamera", "ItemZoomCamera"}};
    for (const char* part : {"High", "Low", "SetGear1", "SetGear2", "SetGear3", "SetGear4", "SetGear5"})
      controller[part] = std::string("GearWall/") + part;
    objects.push_back(zoomCamera);
    objects.push_back(sceneObject("GearWall", json::array(), gearWall));
    objects.push_back(sceneObject("ItemList", json::array({controller})));
    json circle = sceneObject("bLCircle");
    circle["layer"] = 2;
    objects.push_back(circle);
    return {{"objects", objects}};
  }

  static json camera(const std::string& name, int level, json behaviours) {
    json components = json::array({{{"type", "Camera"}, {"layers", {0, 8}}}});
    for (auto& b : behaviours) components.push_back(b);
    json o = sceneObject(name, components);
    o["position"] = {kLevelSpacing * static_cast<float>(level), 0, 0};
    return o;
  }

  // Loads the scene and lets it start: the room view shows, every close-up is closed (each close-up
  // stands open in the scene file; the zoom and the deeper close-ups close them).
  void load() {
    GameObject& hubObject = w->createObject("Hub");
    hub = &hubObject.addComponent<AwakeScript>();
    w.loadText(scene().dump());
    hub->maincamera = w->find("MainCamera");
    hub->backButton = button("BackButton");
    hub->leftButton = button("LeftButton");
    hub->rightButton = button("RightButton");
    hub->canvas = w->find("Overlay");
    hub->bLCircle = w->find("bLCircle");
    w.frames(1);
    bar = ItemListCameraController::instance;
    level2 = w->find("Level2")->getComponent<SubCamera2>();
    level3 = w->find("Level3")->getComponent<SubCamera3>();
  }

  // A tappable prop in front of the camera of `level`, laid out on a grid so that props never overlap.
  GameObject& prop(int level, const std::string& name, GameObject* parent = nullptr) {
    GameObject& o = w->createObject(name, parent);
    if (parent == nullptr) {
      const int cell = nextCell_[level]++;
      o.setPosition({kLevelSpacing * static_cast<float>(level) + 1.2f * static_cast<float>(cell % 5 - 2),
                     1.2f * static_cast<float>(cell / 5 - 2), kPropDistance});
    }
    o.addComponent<BoxCollider>();
    return o;
  }
  // A part of a prop that is not tapped itself.
  GameObject& part(GameObject& parent, const std::string& name, int layer = 0) {
    GameObject& o = w->createObject(name, &parent);
    o.setLayer(layer);
    return o;
  }
  void ready() {
    w->activateNewObjects();
    w.frames(1);
  }

  // Opens the first level from the room view, then the second one, as the player would.
  void openLevel2() {
    w->find("RoomZoom")->getComponent<ZoomCameraObj>()->Zoom();
    level2->Zoom();
    w.frames(1);
  }

  void select(int slot) { bar->itemListBtn[static_cast<std::size_t>(slot)] = true; }
  void set(std::initializer_list<const char*> flags) {
    for (const char* f : flags) *flag(f) = true;
  }
  bool* flag(const char* name) {
    bool* f = w.save().boolField(name);
    if (f == nullptr) throw std::runtime_error(std::string("no flag ") + name);
    return f;
  }
  // The flag as the save file holds it.
  bool saved(const char* name) {
    const auto text = w.files.readAll("/data/SaveData");
    if (!text) return false;
    const json j = json::parse(*text);
    return j.contains(name) && j[name].get<bool>();
  }

  Button* button(const std::string& name) { return w->find(name)->getComponent<Button>(); }
  bool backOn() { return button("BackButton")->interactable; }
  GameObject& obj(const std::string& name) {
    GameObject* o = w->find(name);
    if (o == nullptr) throw std::runtime_error("no object " + name);
    return *o;
  }
  std::size_t played(std::string_view key) { return w.sounds().count(key); }

  TestWorld w;
  AwakeScript* hub = nullptr;
  ItemListCameraController* bar = nullptr;
  SubCamera2* level2 = nullptr;
  SubCamera3* level3 = nullptr;

 private:
  int nextCell_[4] = {0, 0, 0, 0};
};

}  // namespace ff::test
