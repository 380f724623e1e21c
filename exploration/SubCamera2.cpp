/*
 * Carries out what a tap does in a second-level close-up. DeeperCloseUp::SearchRoom finds the hit
 * object and calls dispatch, which runs one row of kRows; the row changes the progress record, the
 * object's layer and the inventory selection. Longer actions go on later through invoke, a sound
 * callback, a tween or a routine. Their rows turn the back button off first, and the last step
 * turns it on again. sGO carries an object from the row to that later step.
 */
#include "exploration/SubCamera2.h"

#include <array>
#include <string_view>

#include "exploration/Elevator.h"
#include "exploration/SetLayerRecursively.h"
#include "exploration/SubCamera3.h"
#include "exploration/SwitchObject.h"
#include "inventory/ItemListCameraController.h"
#include "platform/AudioManager.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "platform/Ui.h"
#include "puzzles/Laptop.h"
#include "shell/AwakeScript.h"
#include "shell/SoundKeys.h"
#include "state/SaveData.h"

namespace ff {

namespace {

ItemListCameraController* inventory() {
  return ItemListCameraController::instance;
}

// Without an inventory this is false, so rows that need a selected item can't match. Slot 1 serves
// BlueKey, Pencil, Coin0 and Water in turn, which is why those rows test the item flag as well as
// the selection.
bool slotSelected(int k) {
  return inventory() != nullptr && inventory()->itemListBtn[static_cast<std::size_t>(k)];
}

void clearSlot(int k) {
  if (inventory() != nullptr) inventory()->itemListBtn[static_cast<std::size_t>(k)] = false;
}

void refreshBar() {
  if (inventory() != nullptr) inventory()->RefreshItemList();
}

// Shows a newly obtained item of slot k in the item close-up.
void showInItemZoom(int k) {
  ItemListCameraController* bar = inventory();
  if (bar == nullptr) return;
  if (bar->itemZoomCamera != nullptr)
    bar->itemZoomCamera->setLocalPosition(bar->zoomCameraPosition[static_cast<std::size_t>(k)]);
  bar->ItemZoom();
}

void setBackButton(bool interactable) {
  if (AwakeScript::instance != nullptr && AwakeScript::instance->backButton != nullptr)
    AwakeScript::instance->backButton->interactable = interactable;
}
void backOff() {
  setBackButton(false);
}
void backOn() {
  setBackButton(true);
}

void hide(GameObject* object) {
  SetLayerRecursively::Hide(object);
}
void show(GameObject* object) {
  SetLayerRecursively::Show(object);
}

GameObject* childOf(GameObject* object, std::string_view path) {
  return object != nullptr ? object->find(path) : nullptr;
}
GameObject* siblingOf(GameObject& object, std::string_view name) {
  return childOf(object.parent(), name);
}

// Looks for exactly the collider type named by the caller, and does nothing if the object or that
// component is absent.
template <class C>
void setColliderOf(GameObject* object, bool on) {
  if (object == nullptr) return;
  if (auto* collider = object->getComponent<C>()) collider->setEnabled(on);
}

void switchAtoB(GameObject& object) {
  if (auto* switcher = object.getComponent<SwitchObject>()) switcher->AtoB();
}

void save() {
  SaveData::Instance().Save();
}

// The gears of the gear board, by number: carried flag, placed flag, and the board's child that shows it.
struct GearSlot {
  bool SaveData::*carried;
  bool SaveData::*placed;
  std::string_view child;
};
constexpr std::array<GearSlot, 5> kGearSlots{{
    {&SaveData::item_Gear1, &SaveData::C_SetGear1, "1"},
    {&SaveData::item_Gear2, &SaveData::C_SetGear2, "2"},
    {&SaveData::item_Gear3, &SaveData::C_SetGear3, "3"},
    {&SaveData::item_Gear4, &SaveData::C_SetGear4, "4"},
    {&SaveData::item_Gear5, &SaveData::C_SetGear5, "5"},
}};

// Where each part of the gear wall turns once all five gears are in.
struct GearTurn {
  GameObject* ItemListCameraController::*part;
  Vec3 angles;
};
const std::array<GearTurn, 7> kGearTurns{{
    {&ItemListCameraController::High, {-46.0f, -90.0f, -90.0f}},
    {&ItemListCameraController::SetGear5, {36.0f, -90.0f, -90.0f}},
    {&ItemListCameraController::SetGear4, {-26.0f, -90.0f, -90.0f}},
    {&ItemListCameraController::SetGear3, {36.0f, -90.0f, -90.0f}},
    {&ItemListCameraController::SetGear2, {-46.0f, -90.0f, -90.0f}},
    {&ItemListCameraController::SetGear1, {36.0f, -90.0f, -90.0f}},
    {&ItemListCameraController::Low, {-26.0f, -90.0f, -90.0f}},
}};
constexpr float kGearTurnSeconds = 0.5f;

}  // namespace

// Both members are plain function pointers, so the lambdas in the table can't capture anything.
// Whatever an effect needs comes through its parameters or the global instances.
struct SubCamera2::Row {
  std::string_view name;
  bool (*condition)(const SaveData&);
  void (*effect)(SubCamera2&, GameObject& hitObject, SaveData&);
};

namespace {

bool always(const SaveData&) {
  return true;
}

// The second-level close-ups' table: the first row that names the hit object and whose condition holds runs.
const SubCamera2::Row kRows[] = {
    {"Trowel", always,
     [](SubCamera2& c, GameObject&, SaveData& d) {
       // The two flags part ways later: item_ flags mark what is carried and are cleared on use,
       // while C_ flags are never cleared in these rows. Both must be set before Item, which
       // refreshes the bar and saves.
       d.item_Trowel = d.C_Trowel = true;
       c.Item();
     }},
    {"RedKey", always,
     [](SubCamera2& c, GameObject&, SaveData& d) {
       d.item_RedKey = d.C_RedKey = true;
       c.Item();
     }},
    {"KeyIZ", always,
     [](SubCamera2& c, GameObject&, SaveData& d) {
       d.item_KeyIZ = d.C_KeyIZ = true;
       c.Item();
     }},
    {"WhiteKey", [](const SaveData& d) { return d.C_Watering; },
     [](SubCamera2& c, GameObject&, SaveData& d) {
       // C_Watering is already true while the sponge is still moving, so it is the key's collider,
       // switched on in vaseWatered, that marks the end of the wait.
       d.item_WhiteKey = d.C_WhiteKey = true;
       c.Item();
     }},
    {"Scissors", [](const SaveData& d) { return d.C_Push; },
     [](SubCamera2& c, GameObject&, SaveData& d) {
       d.item_Scissors = d.C_Scissors = true;
       c.Item();
     }},
    {"Pencil", [](const SaveData& d) { return d.C_BLock; },
     [](SubCamera2& c, GameObject&, SaveData& d) {
       d.item_Pencil = d.C_Pencil = true;
       c.Item();
     }},
    {"Bar", [](const SaveData& d) { return d.C_SetGears; },
     [](SubCamera2& c, GameObject&, SaveData& d) {
       d.item_Bar = d.C_Bar = true;
       c.Item();
     }},
    {"Towel", [](const SaveData& d) { return d.C_Color2; },
     [](SubCamera2& c, GameObject&, SaveData& d) {
       d.item_Towel = d.C_Towel = true;
       c.Item();
     }},
    {"Gear2", [](const SaveData& d) { return d.C_Lid2; },
     [](SubCamera2& c, GameObject&, SaveData& d) {
       d.item_Gear2 = d.C_Gear2 = true;
       c.Item();
     }},
    {"Gear3", [](const SaveData& d) { return d.C_Lid3; },
     [](SubCamera2& c, GameObject&, SaveData& d) {
       d.item_Gear3 = d.C_Gear3 = true;
       c.Item();
     }},
    {"Battery1", [](const SaveData& d) { return d.C_Push4; },
     [](SubCamera2& c, GameObject&, SaveData& d) {
       d.item_Battery1 = d.C_Battery1 = true;
       c.Item();
     }},
    {"FlashDrive", [](const SaveData& d) { return d.C_NumberF; },
     [](SubCamera2& c, GameObject&, SaveData& d) {
       d.item_FlashDrive = d.C_FlashDrive = true;
       c.Item();
     }},
    {"CIHint", always,
     [](SubCamera2& c, GameObject& hit, SaveData& d) {
       d.C_CIHint = true;
       c.playSound(sound::PeelOff);
       hide(&hit);
       save();
     }},
    {"ChainLock", [](const SaveData& d) { return d.item_KeyIZ && slotSelected(3); },
     [](SubCamera2& c, GameObject& hit, SaveData& d) {
       // The ladder is looked up now and hidden later by Ladder. Progress is saved at once, so
       // quitting during the delay doesn't lose it, but the bar is refreshed only when the ladder
       // disappears from the scene.
       c.sGO = siblingOf(hit, "Ladder");
       c.playSound(sound::turning_a_lock1);
       hide(&hit);
       d.item_KeyIZ = false;
       d.C_Ladder = true;
       d.item_Ladder = true;
       save();
       clearSlot(3);
       backOff();
       c.invoke("Ladder", SubCamera2::kLadderDelay);
     }},
    {"BLock", [](const SaveData& d) { return d.item_BlueKey && slotSelected(1); },
     [](SubCamera2& c, GameObject& hit, SaveData& d) {
       c.sGO = hit.find("Lock");
       show(&hit);
       setColliderOf<BoxCollider>(&hit, false);
       d.item_BlueKey = false;
       d.C_BLock = true;
       save();
       clearSlot(1);
       refreshBar();
       c.playSound(sound::door_lock_03Cut);
       backOff();
       // The panel's collider stays on from here until Lock has finished turning the lock, and
       // Lock switches it off.
       setColliderOf<MeshCollider>(c.gameObject().find("BlockPanel"), true);
       c.invoke("Lock", SubCamera2::kLockDelay);
     }},
    {"Lid2", [](const SaveData& d) { return d.C_Bolt2; },
     [](SubCamera2& c, GameObject& hit, SaveData& d) {
       // Gear2 takes three steps: the Bolt2 row sets C_Bolt2, this row then sets C_Lid2, and that
       // makes the Gear2 row's condition true. Bolt3, Lid3 and Gear3 form the same chain.
       c.playSound(sound::iron_box_O_Cut);
       hide(&hit);
       d.C_Lid2 = true;
       save();
     }},
    {"Lid3", [](const SaveData& d) { return d.C_Bolt3; },
     [](SubCamera2& c, GameObject& hit, SaveData& d) {
       c.playSound(sound::iron_box_O_Cut);
       hide(&hit);
       d.C_Lid3 = true;
       save();
     }},
    {"6Lid", always,
     [](SubCamera2& c, GameObject& hit, SaveData&) {
       // The lid's position is not stored in the progress record.
       switchAtoB(hit);
       c.playSound(sound::iron_box_O_Cut);
     }},
    {"5Lid", [](const SaveData& d) { return d.C_BLock; },
     [](SubCamera2& c, GameObject& hit, SaveData&) {
       switchAtoB(hit);
       c.playSound(sound::iron_box_O_Cut);
     }},
    {"Bolt5", [](const SaveData& d) { return d.item_Driver && slotSelected(0); },
     [](SubCamera2& c, GameObject& hit, SaveData& d) {
       // item_Driver stays set because the other bolts need it too; placeGears clears it. Clearing
       // slot 0 means the driver has to be selected again for the next bolt.
       c.playSound(sound::Light_bulb_unscrew_01Cut, 0.3f);
       hide(hit.parent());  // the bolt's plate with all it holds
       d.C_Bolt5 = true;
       save();
       clearSlot(0);
     }},
    {"Bolt2", [](const SaveData& d) { return d.item_Driver && slotSelected(0); },
     [](SubCamera2& c, GameObject& hit, SaveData& d) {
       c.playSound(sound::Light_bulb_unscrew_01Cut, 0.3f);
       hide(&hit);
       d.C_Bolt2 = true;
       save();
       clearSlot(0);
     }},
    {"Bolt3", [](const SaveData& d) { return d.item_Driver && slotSelected(0); },
     [](SubCamera2& c, GameObject& hit, SaveData& d) {
       c.playSound(sound::Light_bulb_unscrew_01Cut, 0.3f);
       hide(&hit);
       d.C_Bolt3 = true;
       save();
       clearSlot(0);
     }},
    {"PencilSharpener", [](const SaveData& d) { return d.item_Pencil && slotSelected(1); },
     [](SubCamera2& c, GameObject&, SaveData& d) {
       c.playSound(sound::GetItem);
       // Clearing item_Pencil stops a second tap from matching this row, although slot 1 is still
       // selected.
       d.item_Pencil = false;
       d.item_Pencil1 = d.C_Pencil1 = true;
       save();
       refreshBar();
       showInItemZoom(1);  // slot 1 stays selected: the sharpened pencil is in it
     }},
    {"VMButton", [](const SaveData& d) { return d.C_PutCoin && !d.C_Water; },
     [](SubCamera2& c, GameObject&, SaveData& d) {
       // C_Water is set before the sound starts, so a second tap while the can is falling fails
       // the condition. The bar shows the can only when VM runs.
       d.item_Water = d.C_Water = true;
       save();
       backOff();
       c.playSoundThen(sound::can_from_a_machine, &SubCamera2::VM);
       if (AwakeScript::instance != nullptr) AwakeScript::instance->VendingMachine1();
     }},
    {"Slot", [](const SaveData& d) { return d.item_Coin0 && slotSelected(1); },
     [](SubCamera2& c, GameObject&, SaveData& d) {
       backOff();
       c.playSoundThen(sound::coin_into_a_machine, &SubCamera2::VMCoin);
       d.item_Coin0 = false;
       d.C_PutCoin = true;
       save();
       clearSlot(1);
       refreshBar();
       if (AwakeScript::instance != nullptr) AwakeScript::instance->VendingMachine();
     }},
    {"Vase", [](const SaveData& d) { return d.item_Water && slotSelected(1); },
     [](SubCamera2& c, GameObject& hit, SaveData& d) {
       c.playSound(sound::Pouring_liquid_into_glass_02, 1.0f, 0.8f);
       c.sGO = &hit;
       setColliderOf<BoxCollider>(&hit, false);
       // This must come before dropSponge, which calls vaseWatered directly when there is no
       // sponge; the other way round, the back button would end up off.
       backOff();
       d.item_Water = false;
       d.C_Watering = true;
       save();
       clearSlot(1);
       refreshBar();
       c.dropSponge();
     }},
    {"Laptop", [](const SaveData& d) { return d.item_FlashDrive && slotSelected(2); },
     [](SubCamera2& c, GameObject& hit, SaveData& d) {
       show(hit.find("SetFlashDrive"));
       d.item_FlashDrive = false;
       d.C_SetFlashDrive = true;
       save();
       clearSlot(2);
       refreshBar();
       c.playSound(sound::Insert);
       backOff();
       // Index 2 is the button for floor 3.
       if (AwakeScript::instance != nullptr && AwakeScript::instance->elevator != nullptr)
         AwakeScript::instance->elevator->activateButton(2);
       // The laptop's loading sequence turns the back button on again at its end.
       if (auto* laptop = hit.getComponent<Laptop>()) laptop->startSequence(laptop->PC());
     }},
    {"SetGears", [](const SaveData& d) { return slotSelected(4) && !d.C_SetGears; },
     [](SubCamera2& c, GameObject& hit, SaveData&) { c.placeGears(hit); }},
    {"SetCalendar", [](const SaveData& d) { return d.item_Calendar && slotSelected(2); },
     [](SubCamera2& c, GameObject& hit, SaveData& d) {
       show(&hit);
       d.item_Calendar = false;
       d.C_SetCalendar = true;
       save();
       clearSlot(2);
       refreshBar();
       c.playSound(sound::Page2Cut);
       if (SubCamera3::blackLightLit(d) && AwakeScript::instance != nullptr)
         show(AwakeScript::instance->bLCircle);
     }},
    {"SetCalendar", [](const SaveData& d) { return d.C_SetCalendar; },
     [](SubCamera2&, GameObject& hit, SaveData&) {
       // Reached once the calendar hangs here: placing it cleared item_Calendar, so the row above
       // no longer matches and the tap opens the calendar's own close-up.
       GameObject* camera = hit.find("Camera");
       if (auto* closeUp = camera != nullptr ? camera->getComponent<SubCamera3>() : nullptr) closeUp->Zoom();
     }},
    {"BlockS2", always, [](SubCamera2&, GameObject& hit, SaveData&) { hide(&hit); }},
};

}  // namespace

// A row whose name fits but whose condition fails is passed over, so one object can have several
// rows. The return after the effect matters: placing the calendar sets C_SetCalendar, and without
// the return the same tap would go on to match the next SetCalendar row and zoom in. A tap that
// fits no row does nothing.
void SubCamera2::dispatch(GameObject& tapped) {
  SaveData& data = SaveData::Instance();
  for (const Row& row : kRows) {
    if (row.name != tapped.name() || !row.condition(data)) continue;
    row.effect(*this, tapped, data);
    return;
  }
}

// Relies on hitObject, which SearchRoom sets just before dispatch.
void SubCamera2::Item() {
  playSound(sound::GetItem);
  hide(hitObject);
  refreshBar();
  save();
}

// Uses sGO because SearchRoom resets hitObject at the next tap. The row has already saved, so
// there is no save here.
void SubCamera2::Ladder() {
  playSound(sound::GetItem);
  hide(sGO);
  refreshBar();
  backOn();
}

void SubCamera2::Lock() {
  GameObject* blockPanel = gameObject().find("BlockPanel");
  // Both ways out of Lock end in this step, so the back button returns even if the box has no
  // "Lock" child. It holds the panel pointer and not this, so it needs no lifetimeToken.
  auto unblock = [blockPanel] {
    backOn();
    setColliderOf<MeshCollider>(blockPanel, false);
  };
  if (sGO == nullptr) {
    unblock();
    return;
  }
  tweens().rotateLocal(*sGO, {0.0f, 90.0f, 0.0f}, kLockTurnSeconds).onComplete(unblock);
}

void SubCamera2::VM() {
  playSound(sound::GetItem);
  refreshBar();
  showInItemZoom(1);
  backOn();
}

void SubCamera2::VMCoin() {
  backOn();
}

// Places all carried gears in one tap. With gears 2, 3 and 5 placed earlier and 1 and 4 carried,
// the first loop places those two, the second finds all five placed, and the wall starts to turn.
// With only gear 1 carried and none placed, it just shows that gear.
void SubCamera2::placeGears(GameObject& gearBoard) {
  SaveData& data = SaveData::Instance();
  for (const GearSlot& gear : kGearSlots) {
    if (!(data.*gear.carried)) continue;
    data.*gear.carried = false;
    data.*gear.placed = true;
    // Changes the layer of this child alone, while show would change its descendants too.
    if (GameObject* shown = gearBoard.find(gear.child)) shown->setLayer(SetLayerRecursively::kShownLayer);
  }
  bool allPlaced = true;
  for (const GearSlot& gear : kGearSlots) allPlaced = allPlaced && data.*gear.placed;
  if (allPlaced) {
    data.C_SetGears = true;
    data.item_Driver = false;  // the screwdriver stays in the gear wall
    startSequence(SetGears());
  }
  playSound(sound::PutBlock, 0.6f, 0.8f);
  clearSlot(4);
  refreshBar();
  // Saved last so that the gear flags, C_SetGears and the cleared driver are stored together.
  save();
}

// The back button is off for about 1.45 seconds: 0.7 before the sound, 0.25 before the turn and
// 0.5 for the turn itself. Progress doesn't depend on this routine, since placeGears sets the
// flags.
Routine SubCamera2::SetGears() {
  backOff();
  co_await wait(0.7);
  playSound(sound::MicrowaveOpen2, 1.3f, 0.9f);
  co_await wait(0.25);
  if (ItemListCameraController* bar = inventory())
    for (const GearTurn& turn : kGearTurns)
      if (GameObject* part = bar->*turn.part) tweens().rotateLocal(*part, turn.angles, kGearTurnSeconds);
  // The tweens start together and are not awaited, so this wait must last as long as they do.
  co_await wait(kGearTurnSeconds);
  backOn();
}

void SubCamera2::dropSponge() {
  GameObject* sponge = childOf(sGO, "Sponge");
  if (sponge == nullptr) {
    vaseWatered();
    return;
  }
  // The tween can outlast this object, so the callback checks the token before it touches any
  // member.
  auto alive = lifetimeToken();
  tweens().moveLocalAxis(*sponge, 1, kSpongeDropY, kSpongeDropSeconds).onComplete([alive, this] {
    if (*alive != nullptr) vaseWatered();
  });
}

// Finds the key by its path below the vase in sGO; if it isn't there, the back button still comes
// back on.
void SubCamera2::vaseWatered() {
  setColliderOf<BoxCollider>(childOf(sGO, "Sponge/WhiteKey"), true);
  backOn();
}

void SubCamera2::playSound(std::string_view key, float volume, float pitch) {
  audio().playSE(key, volume, 0.0f, pitch);
}

// The next step is a member function run from the sound's callback, guarded by the same token
// check as in dropSponge. Callers turn the back button off first, because VM and VMCoin turn it
// on.
void SubCamera2::playSoundThen(std::string_view key, void (SubCamera2::*then)()) {
  auto alive = lifetimeToken();
  audio().playSE(key, 1.0f, 0.0f, 1.0f, false, [alive, this, then] {
    if (*alive != nullptr) (this->*then)();
  });
}

}  // namespace ff
