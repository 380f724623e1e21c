/*
 * Acts on taps inside a third-level close-up. dispatch compares the tapped object's name with the
 * rows of kRows and runs the first one whose condition passes against the save data. The battery
 * rows go through placeBattery, which turns a carried battery into a placed one, while the switch
 * row sets the light flag itself. Both routes then ask blackLightLit, so the switch and the
 * batteries can be completed in any order.
 */
#include "exploration/SubCamera3.h"

#include <array>
#include <string_view>

#include "exploration/SetLayerRecursively.h"
#include "exploration/SwitchObject.h"
#include "inventory/ItemListCameraController.h"
#include "platform/AudioManager.h"
#include "platform/GameObject.h"
#include "shell/AwakeScript.h"
#include "shell/SoundKeys.h"
#include "state/SaveData.h"

namespace ff {

struct SubCamera3::Row {
  std::string_view name;
  bool (*condition)(const SaveData&);
  void (*effect)(SubCamera3&, GameObject& hitObject, SaveData&);
};

namespace {

constexpr int kBatterySlot = 3;

// A missing inventory bar counts as nothing selected, so the battery rows simply do not match.
bool batterySlotSelected() {
  auto* bar = ItemListCameraController::instance;
  return bar != nullptr && bar->itemListBtn[kBatterySlot];
}

bool always(const SaveData&) {
  return true;
}

// Both batteries go into the same case, one per tap; each is described by its own flags and child.
}  // namespace

struct SubCamera3::BatteryPlace {
  bool SaveData::*carried;
  bool SaveData::*placed;
  std::string_view shownChild;
};
namespace {

constexpr SubCamera3::BatteryPlace kBattery1{&SaveData::item_Battery1, &SaveData::C_SetBattery1,
                                             "SetBattery1"};
constexpr SubCamera3::BatteryPlace kBattery2{&SaveData::item_Battery2, &SaveData::C_SetBattery2,
                                             "SetBattery2"};

// The third-level close-ups' table: the first row that names the hit object and whose condition holds runs.
const SubCamera3::Row kRows[] = {
    {"BatteryCase", [](const SaveData& d) { return batterySlotSelected() && d.item_Battery1; },
     [](SubCamera3& c, GameObject& hit, SaveData&) { c.placeBattery(hit, kBattery1); }},
    {"BatteryCase",
     [](const SaveData& d) { return batterySlotSelected() && !d.item_Battery1 && d.item_Battery2; },
     [](SubCamera3& c, GameObject& hit, SaveData&) { c.placeBattery(hit, kBattery2); }},
    {"SwitchOff", always,
     [](SubCamera3& c, GameObject& hit, SaveData& d) {
       d.C_BlackLightOn = true;
       d.Save();
       if (auto* switcher = hit.getComponent<SwitchObject>()) switcher->AtoB();
       // The search for BlackLight starts at the switch's grandparent here, but at the case's
       // parent in placeBattery.
       if (SubCamera3::blackLightLit(d) && hit.parent() != nullptr) c.lightBlackLight(hit.parent()->parent());
     }},
    {"BlockS3", always, [](SubCamera3&, GameObject& hit, SaveData&) { SetLayerRecursively::Hide(&hit); }},
};

}  // namespace

// A matching name with a failed condition moves on: with only battery 2 carried, the first
// BatteryCase row is passed over and the second runs.
void SubCamera3::dispatch(GameObject& tapped) {
  SaveData& data = SaveData::Instance();
  for (const Row& row : kRows) {
    if (row.name != tapped.name() || !row.condition(data)) continue;
    row.effect(*this, tapped, data);
    return;
  }
}

// Placing a battery also deselects the slot. With both carried, the first tap places battery 1,
// and the slot must be selected again before battery 2 goes in.
void SubCamera3::placeBattery(GameObject& batteryCase, const BatteryPlace& battery) {
  SaveData& data = SaveData::Instance();
  audio().playSE(sound::SuihankiClose, 1.0f, 0.0f, 1.0f);
  data.*battery.carried = false;
  if (auto* bar = ItemListCameraController::instance) bar->itemListBtn[kBatterySlot] = false;
  data.*battery.placed = true;
  SetLayerRecursively::Show(batteryCase.find(battery.shownChild));
  if (auto* bar = ItemListCameraController::instance) bar->RefreshItemList();
  data.Save();
  if (blackLightLit(data)) lightBlackLight(batteryCase.parent());
}

bool SubCamera3::blackLightLit(const SaveData& save) {
  return save.C_BlackLightOn && save.C_SetBattery1 && save.C_SetBattery2;
}

// A null `from` skips only the light; the calendar's circle is still considered.
void SubCamera3::lightBlackLight(GameObject* from) {
  if (from != nullptr) SetLayerRecursively::Show(from->find("BlackLight"));
  if (SaveData::Instance().C_SetCalendar && AwakeScript::instance != nullptr)
    SetLayerRecursively::Show(AwakeScript::instance->bLCircle);
}

}  // namespace ff
