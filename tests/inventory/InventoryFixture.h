#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game/RegisterBehaviours.h"
#include "inventory/ItemListCameraController.h"
#include "inventory/ItemZoomCamera.h"
#include "shell/AwakeScript.h"
#include "support/TestWorld.h"

namespace ff::test {

using nlohmann::json;

// Bar models, one per item row of the bar (the battery pair has two).
inline const std::vector<std::string> kBarModels{
    "Item_KeyCard",  "Item_Towel",    "Item_Alcohol",    "Item_Choushin",   "Item_BlackKey", "Item_Mallet",
    "Item_Ice",      "Item_WornKey",  "Item_Cutter",     "Item_Driver",     "Item_Trowel",   "Item_BlueKey",
    "Item_Pencil",   "Item_Pencil1",  "Item_Coin0",      "Item_Water",      "Item_WhiteKey", "Item_RedKey",
    "Item_Scissors", "Item_Calendar", "Item_FlashDrive", "Item_Binoculars", "Item_Battery1", "Item_Battery2",
    "Item_KeyIZ",    "Item_Ladder",   "Item_Gear5",      "Item_Gear1",      "Item_Gear2",    "Item_Gear3",
    "Item_Gear4",    "Item_Bar"};

// Room objects the restore shows: the scene places them on the hidden layer.
inline const std::vector<std::string> kPlacedHidden{
    "Set_KeyCard", "SoilHole",      "BlueKey",      "SetChoushin", "SetBattery1", "SetBattery2", "BlackLight",
    "SetCalendar", "SetFlashDrive", "ElevatorView", "Coin0",       "Gear5",       "SetLadder",   "SetLadder1",
    "SetGear1",    "SetGear2",      "SetGear3",     "SetGear4",    "SetGear5",    "High",        "Low"};

// Room objects the player can take: the scene places them on the shown layer.
inline const std::vector<std::string> kPlacedShown{
    "KeyCard",   "Towel",      "Trowel",   "Pencil",     "Paint",    "Scissors", "Battery1",
    "Battery2",  "Choushin",   "Calendar", "FlashDrive", "BlackKey", "Balloon",  "Mallet",
    "CIHint",    "Binoculars", "Ice",      "Cutter",     "RedKey",   "Driver",   "BookshelfLid",
    "Bolt5",     "Lid5",       "Slider",   "GearLid",    "Cabinet",  "KeyIZ",    "Ladder",
    "ChainLock", "Bolt1",      "Lid1",     "Gear1",      "Bolt2",    "Lid2",     "Gear2",
    "Bolt3",     "Lid3",       "Gear3",    "ELid",       "Gear4",    "Bar",      "Blockade"};

// Pairs of prepared versions: the first active, the second not.
inline const std::vector<std::pair<std::string, std::string>> kSwitchPairs{
    {"O2Clock", "O2Clock1"}, {"SwitchOff", "SwitchOn"}, {"CBox", "CBox1"}};

inline constexpr float kScreen = 1000;

// The game scene cut down to what the inventory bar and the room restore touch: the bar's slot buttons
// and highlight frames, the bar models, the item close-up with its back button, the hub's buttons and
// every room object of the restore, each with a child so that layer changes can be seen to recurse.
class InventoryFixture {
 public:
  InventoryFixture() {
    registerGameBehaviours(registry());
    w->device().setScreenSize(static_cast<int>(kScreen), static_cast<int>(kScreen));
  }

  static json object(const std::string& name, json components = json::array(),
                     json children = json::array()) {
    return {{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
  }
  static json withPart(json o) {
    o["children"].push_back(object("Part"));
    return o;
  }
  static json uiButton(const std::string& name, Vec2 lowerLeft) {
    json components = json::array({{{"type", "RectTransform"},
                                    {"anchorMin", {0, 0}},
                                    {"anchorMax", {0, 0}},
                                    {"pivot", {0, 0}},
                                    {"position", {lowerLeft.x, lowerLeft.y}},
                                    {"size", {100, 100}}},
                                   {{"type", "Image"}},
                                   {{"type", "Button"}}});
    return object(name, components);
  }
  // Where slot k's button sits on the screen.
  static Vec2 slotPoint(int k) { return {100.0f + 160.0f * static_cast<float>(k) + 50.0f, 70.0f}; }

  // The scene; without `bindEverything` the controller holds no references at all.
  json scene(bool bindEverything = true) const {
    json objects = json::array();
    json ui = json::array();
    for (int k = 0; k < 5; ++k) {
      const std::string n = std::to_string(k);
      ui.push_back(uiButton("ItemListBtn (" + n + ")", {100.0f + 160.0f * static_cast<float>(k), 20}));
    }
    ui.push_back(uiButton("BackButton", {100, 500}));
    ui.push_back(uiButton("LeftButton", {300, 500}));
    ui.push_back(uiButton("RightButton", {500, 500}));
    objects.push_back(object("Canvas", {{{"type", "Canvas"}, {"sortOrder", 0}}}, ui));
    objects.push_back(object("Main Camera", {{{"type", "Camera"}, {"layers", {0, 8}}}}));

    // The close-up and its own canvas with its back button, which only exists while the close-up is open.
    json back2 = uiButton("ItemZoomBack", {800, 800});
    back2["components"][2]["onClick"] =
        json::array({{{"target", "ItemZoomCamera"}, {"call", "ItemZoomCamera.Back2"}}});
    json zoom = object("ItemZoomCamera",
                       {{{"type", "Camera"}, {"depth", 2}},
                        {{"type", "ItemZoomCamera"}, {"itemZoomCamera", "ItemZoomCamera"}}},
                       json::array({object("ItemZoomCanvas", {{{"type", "Canvas"}, {"sortOrder", 5}}},
                                           json::array({back2}))}));
    zoom["active"] = false;
    zoom["position"] = {7, 7, 7};  // the scene's own place, which the slot positions replace
    objects.push_back(object("ItemCameraParent", json::array(), json::array({zoom})));

    for (const auto& name : kBarModels) objects.push_back(object(name));
    for (int k = 0; k < 5; ++k) {
      json frame = object("Select (" + std::to_string(k) + ")");
      frame["active"] = false;
      objects.push_back(frame);
    }

    for (const auto& name : kPlacedShown) objects.push_back(withPart(object(name)));
    for (const auto& name : kPlacedHidden) {
      json o = withPart(object(name));
      o["layer"] = 2;
      o["children"][0]["layer"] = 2;
      objects.push_back(o);
    }
    for (const auto& [on, off] : kSwitchPairs) {
      objects.push_back(object(on));
      json o = object(off);
      o["active"] = false;
      objects.push_back(o);
    }
    json bLock = withPart(object("BLock"));
    bLock["layer"] = 2;
    bLock["children"][0]["layer"] = 2;
    objects.push_back(object("BLockBox", {{{"type", "BoxCollider"}}}, json::array({bLock})));
    objects.push_back(object("Vase", {{{"type", "BoxCollider"}}}));
    objects.push_back(
        object("Sponge", json::array(),
               json::array({withPart(object("WhiteKey", {{{"type", "BoxCollider"}, {"enabled", false}}}))})));
    objects.push_back(object("HoleCollider", {{{"type", "MeshCollider"}, {"enabled", false}}}));
    for (const char* name : {"bLCircle", "microwaveWornKey"}) {
      json o = object(name);
      o["layer"] = 2;
      objects.push_back(o);
    }

    json controller = {{"type", "ItemListCameraController"}};
    if (bindEverything) {
      controller["itemZoomCamera"] = "ItemZoomCamera";
      controller["itemCamera"] = "Main Camera";
      controller["zoomCameraPosition"] = json::array({{9, 9, 9}, {9, 9, 9}, {9, 9, 9}, {9, 9, 9}, {9, 9, 9}});
      controller["Select"] = {"Select (0)", "Select (1)", "Select (2)", "Select (3)", "Select (4)"};
      for (const auto& name : kBarModels) controller[name] = name;
      for (const auto& name : kPlacedShown) controller[name] = name;
      for (const auto& name : kPlacedHidden) controller[name] = name;
      for (const auto& [on, off] : kSwitchPairs) {
        controller[on] = on;
        controller[off] = off;
      }
      for (const char* name : {"BLock", "Vase", "Sponge", "WhiteKey", "HoleCollider"})
        controller[name] = name;
    }
    objects.push_back(object("ItemList", json::array({controller})));
    return {{"objects", objects}};
  }

  // Loads the scene on the current progress record and lets it start.
  void load(bool bindEverything = true) {
    build(bindEverything);
    w.frames(1);
    bar = ItemListCameraController::instance;
  }
  // Creates the scene's objects as the scene file places them; nothing has started yet.
  void build(bool bindEverything = true) {
    GameObject& hubObject = w->createObject("Hub");
    hub = &hubObject.addComponent<AwakeScript>();
    w.loadText(scene(bindEverything).dump());
    hub->backButton = button("BackButton");
    hub->leftButton = button("LeftButton");
    hub->rightButton = button("RightButton");
    hub->bLCircle = w->find("bLCircle");
    hub->microwaveWornKey = w->find("microwaveWornKey");
  }

  Button* button(const std::string& name) { return w->find(name)->getComponent<Button>(); }
  GameObject& obj(const std::string& name) {
    GameObject* o = w->find(name);
    if (o == nullptr) throw std::runtime_error("no object " + name);
    return *o;
  }
  void carry(std::initializer_list<const char*> flags) {
    for (const char* f : flags) *w.save().boolField(f) = true;
  }

  TestWorld w;
  AwakeScript* hub = nullptr;
  ItemListCameraController* bar = nullptr;
};

}  // namespace ff::test
