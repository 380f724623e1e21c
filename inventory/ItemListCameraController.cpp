/*
 * Runs the five-slot inventory bar and puts the room back in line with the progress record. At
 * start the controller takes the shared buttons and event system from the hub, applies the restore
 * rows in order, then sets the bar models. After that, update turns pointer releases into a
 * selection or, on the slot already selected, into the item close-up. Two tables carry the rules:
 * kItems links flags, slots and models, and kRestoreRows links progress conditions to scene
 * changes. SaveData is only read here; the selection lives in itemListBtn.
 */
#include "inventory/ItemListCameraController.h"

#include <string>

#include "exploration/SetLayerRecursively.h"
#include "exploration/SubCamera3.h"
#include "platform/AudioManager.h"
#include "platform/Collider.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Ui.h"
#include "shell/AwakeScript.h"
#include "shell/SoundKeys.h"
#include "state/SaveData.h"

namespace ff {

namespace {

using Controller = ItemListCameraController;

// Used both for selecting a slot and for opening the close-up, so the two taps sound alike.
constexpr float kButtonPitch = 1.3f;

// Slot k's button and where the item close-up camera stands to look at slot k's models.
constexpr std::array<std::string_view, Controller::kSlotCount> kSlotButtonNames{
    "ItemListBtn (0)", "ItemListBtn (1)", "ItemListBtn (2)", "ItemListBtn (3)", "ItemListBtn (4)"};
// Indexed by slot, like kSlotButtonNames, so both arrays must keep the same order. Only x differs:
// slot 0 stands at -4.05, slot 2 at 0 and slot 4 at 4.05.
constexpr std::array<Vec3, Controller::kSlotCount> kZoomCameraPositions{
    Vec3{-4.05f, 0, -1}, Vec3{-2.05f, 0, -1}, Vec3{0, 0, -1}, Vec3{2.05f, 0, -1}, Vec3{4.05f, 0, -1}};

// When a bar model is shown. The two batteries share slot 3: one model for a single battery, another
// for the pair.
enum class Shown { WhileCarried, ExactlyOneBattery, BothBatteries };

// Several items share a slot, and nothing here limits a slot to one carried item: if two flags of
// a group are set, both models are switched on.
struct ItemRow {
  int slot;
  // Repeats the member's name as text for slotOf; it must match the flag in the carried column,
  // since the compiler does not compare them.
  std::string_view flagName;
  bool SaveData::*carried;
  GameObject* Controller::*barModel;
  // The default lets ordinary rows leave this column out; only the two battery rows set it.
  Shown shown = Shown::WhileCarried;
};

// The game's items: slot group, progress flag and bar model.
const std::array<ItemRow, 32> kItems{{
    {0, "item_KeyCard", &SaveData::item_KeyCard, &Controller::Item_KeyCard},
    {0, "item_Towel", &SaveData::item_Towel, &Controller::Item_Towel},
    {0, "item_Alcohol", &SaveData::item_Alcohol, &Controller::Item_Alcohol},
    {0, "item_Choushin", &SaveData::item_Choushin, &Controller::Item_Choushin},
    {0, "item_BlackKey", &SaveData::item_BlackKey, &Controller::Item_BlackKey},
    {0, "item_Mallet", &SaveData::item_Mallet, &Controller::Item_Mallet},
    {0, "item_Ice", &SaveData::item_Ice, &Controller::Item_Ice},
    {0, "item_WornKey", &SaveData::item_WornKey, &Controller::Item_WornKey},
    {0, "item_Cutter", &SaveData::item_Cutter, &Controller::Item_Cutter},
    {0, "item_Driver", &SaveData::item_Driver, &Controller::Item_Driver},
    {1, "item_Trowel", &SaveData::item_Trowel, &Controller::Item_Trowel},
    {1, "item_BlueKey", &SaveData::item_BlueKey, &Controller::Item_BlueKey},
    {1, "item_Pencil", &SaveData::item_Pencil, &Controller::Item_Pencil},
    {1, "item_Pencil1", &SaveData::item_Pencil1, &Controller::Item_Pencil1},
    {1, "item_Coin0", &SaveData::item_Coin0, &Controller::Item_Coin0},
    {1, "item_Water", &SaveData::item_Water, &Controller::Item_Water},
    {1, "item_WhiteKey", &SaveData::item_WhiteKey, &Controller::Item_WhiteKey},
    {1, "item_RedKey", &SaveData::item_RedKey, &Controller::Item_RedKey},
    {2, "item_Scissors", &SaveData::item_Scissors, &Controller::Item_Scissors},
    {2, "item_Calendar", &SaveData::item_Calendar, &Controller::Item_Calendar},
    {2, "item_FlashDrive", &SaveData::item_FlashDrive, &Controller::Item_FlashDrive},
    {2, "item_Binoculars", &SaveData::item_Binoculars, &Controller::Item_Binoculars},
    {3, "item_Battery1", &SaveData::item_Battery1, &Controller::Item_Battery1, Shown::ExactlyOneBattery},
    {3, "item_Battery2", &SaveData::item_Battery2, &Controller::Item_Battery2, Shown::BothBatteries},
    {3, "item_KeyIZ", &SaveData::item_KeyIZ, &Controller::Item_KeyIZ},
    {3, "item_Ladder", &SaveData::item_Ladder, &Controller::Item_Ladder},
    {4, "item_Gear5", &SaveData::item_Gear5, &Controller::Item_Gear5},
    {4, "item_Gear1", &SaveData::item_Gear1, &Controller::Item_Gear1},
    {4, "item_Gear2", &SaveData::item_Gear2, &Controller::Item_Gear2},
    {4, "item_Gear3", &SaveData::item_Gear3, &Controller::Item_Gear3},
    {4, "item_Gear4", &SaveData::item_Gear4, &Controller::Item_Gear4},
    {4, "item_Bar", &SaveData::item_Bar, &Controller::Item_Bar},
}};

// The battery modes look at both battery flags and ignore the row's own carried flag. With only
// item_Battery2 set, the flags differ, so the Item_Battery1 model is shown and Item_Battery2 is
// not. With both set it is the other way round, and with neither set both models are off.
bool barModelShown(const ItemRow& row, const SaveData& save) {
  switch (row.shown) {
    case Shown::WhileCarried:
      return save.*row.carried;
    case Shown::ExactlyOneBattery:
      return save.item_Battery1 != save.item_Battery2;
    case Shown::BothBatteries:
      return save.item_Battery1 && save.item_Battery2;
  }
  // Reached only by a value outside the enum, as each enumerator returns above.
  return false;
}

// The buttons can be null when neither the scene nor the hub supplied them.
void setButtonEnabled(Button* button, bool enabled) {
  if (button != nullptr) button->setEnabled(enabled);
}

// What the rows of the room restore do to the scene. Every step skips a reference the scene left empty.
struct Restore {
  Controller& c;
  const SaveData& save;
  // Null when no hub exists; the two hub getters below then give null, so their rows have no
  // object to show.
  AwakeScript* hub;

  static void hide(GameObject* o) { SetLayerRecursively::Hide(o); }
  static void show(GameObject* o) { SetLayerRecursively::Show(o); }
  // Swaps one prepared version of an object for the other.
  static void switchTo(GameObject* from, GameObject* to) {
    // Each side is checked by itself, so a missing old version does not stop the new one from
    // appearing.
    if (from != nullptr) from->setActive(false);
    if (to != nullptr) to->setActive(true);
  }
  static void setLocalPosition(GameObject* o, Vec3 position) {
    if (o != nullptr) o->setLocalPosition(position);
  }
  static void setLocalEulerAngles(GameObject* o, Vec3 degrees) {
    if (o != nullptr) o->setLocalEulerAngles(degrees);
  }
  static void setCollider(Collider* collider, bool enabled) {
    if (collider != nullptr) collider->setEnabled(enabled);
  }
  static void setBoxCollider(GameObject* o, bool enabled) {
    // The object may lack a BoxCollider; the null that comes back is caught in setCollider.
    if (o != nullptr) setCollider(o->getComponent<BoxCollider>(), enabled);
  }
  GameObject* hubBLCircle() const { return hub != nullptr ? hub->bLCircle : nullptr; }
  GameObject* hubMicrowaveWornKey() const { return hub != nullptr ? hub->microwaveWornKey : nullptr; }
};

// The effects are lambdas without captures, which convert to plain function pointers and let the
// table be constexpr. Everything they need must therefore come through the Restore argument.
struct RestoreRow {
  // A label for the reader: the loop in restoreRoom goes by array position and never reads it.
  int number;
  bool (*condition)(const SaveData&);
  void (*effect)(Restore&);
};

// The room as the player left it, applied in this order when the game scene starts.
// clang-format off
constexpr std::array<RestoreRow, 56> kRestoreRows{{
    {1, [](const SaveData& s) { return s.C_KeyCard; }, [](Restore& r) { r.hide(r.c.KeyCard); }},
    {2, [](const SaveData& s) { return s.C_SetKeyCard; }, [](Restore& r) { r.show(r.c.Set_KeyCard); }},
    {3, [](const SaveData& s) { return s.C_Towel; }, [](Restore& r) { r.hide(r.c.Towel); }},
    {4, [](const SaveData& s) { return s.C_Trowel; }, [](Restore& r) { r.hide(r.c.Trowel); }},
    {5, [](const SaveData& s) { return s.C_Soil; }, [](Restore& r) { r.show(r.c.SoilHole); }},
    {6, [](const SaveData& s) { return s.C_Soil && !s.C_BlueKey; }, [](Restore& r) { r.show(r.c.BlueKey); }},
    {7, [](const SaveData& s) { return s.C_BLock; }, [](Restore& r) {
        r.show(r.c.BLock);
        r.setLocalEulerAngles(r.c.BLock, {0, 90, 0});
        // parent() is called on BLock itself, so the null test has to come first. A null parent is
        // then handled by setBoxCollider.
        if (r.c.BLock != nullptr) r.setBoxCollider(r.c.BLock->parent(), false);
      }},
    {8, [](const SaveData& s) { return s.C_Pencil; }, [](Restore& r) { r.hide(r.c.Pencil); }},
    {9, [](const SaveData& s) { return s.C_Paint; }, [](Restore& r) { r.hide(r.c.Paint); }},
    {10, [](const SaveData& s) { return s.C_Scissors; }, [](Restore& r) { r.hide(r.c.Scissors); }},
    {11, [](const SaveData& s) { return s.C_Battery1; }, [](Restore& r) { r.hide(r.c.Battery1); }},
    {12, [](const SaveData& s) { return s.C_Battery2; }, [](Restore& r) { r.hide(r.c.Battery2); }},
    {13, [](const SaveData& s) { return s.C_Choushin; }, [](Restore& r) { r.hide(r.c.Choushin); }},
    {14, [](const SaveData& s) { return s.C_SetChoushin && !s.C_Order2; }, [](Restore& r) { r.show(r.c.SetChoushin); }},
    {15, [](const SaveData& s) { return s.C_Order2; }, [](Restore& r) { r.switchTo(r.c.O2Clock, r.c.O2Clock1); }},
    {16, [](const SaveData& s) { return s.C_Calendar; }, [](Restore& r) { r.hide(r.c.Calendar); }},
    {17, [](const SaveData& s) { return s.C_SetBattery1; }, [](Restore& r) { r.show(r.c.SetBattery1); }},
    {18, [](const SaveData& s) { return s.C_SetBattery2; }, [](Restore& r) { r.show(r.c.SetBattery2); }},
    {19, [](const SaveData& s) { return s.C_BlackLightOn; }, [](Restore& r) {
        r.switchTo(r.c.SwitchOff, r.c.SwitchOn);
        // The switch being on is not enough for light: blackLightLit decides that separately. The
        // switch model therefore changes in either case, while the light and the circle wait for
        // this test.
        if (SubCamera3::blackLightLit(r.save)) {
          r.show(r.c.BlackLight);
          // The circle needs both the light and the placed calendar. The calendar itself is shown
          // by row 20 whether the light is lit or not.
          if (r.save.C_SetCalendar) r.show(r.hubBLCircle());
        }
      }},
    {20, [](const SaveData& s) { return s.C_SetCalendar; }, [](Restore& r) { r.show(r.c.SetCalendar); }},
    {21, [](const SaveData& s) { return s.C_FlashDrive; }, [](Restore& r) { r.hide(r.c.FlashDrive); }},
    {22, [](const SaveData& s) { return s.C_SetFlashDrive; }, [](Restore& r) {
        r.show(r.c.SetFlashDrive);
        r.show(r.c.ElevatorView);
      }},
    {23, [](const SaveData& s) { return s.C_BlackKey; }, [](Restore& r) { r.hide(r.c.BlackKey); }},
    {24, [](const SaveData& s) { return s.C_Balloon; }, [](Restore& r) {
        r.hide(r.c.Balloon);
        // With C_Balloon set and C_Coin0 clear the coin is shown; once C_Coin0 is set this row
        // leaves the coin as the scene has it.
        if (!r.save.C_Coin0) r.show(r.c.Coin0);
      }},
    {25, [](const SaveData& s) { return s.C_Watering; }, [](Restore& r) {
        // The end state of the watering: the vase no longer takes hits, the sponge sits lower and
        // the key's collider is on. Row 26 comes later and hides the key if it has already been
        // taken.
        r.setCollider(r.c.Vase, false);
        r.setLocalPosition(r.c.Sponge, {0, -0.6f, 0});
        r.setBoxCollider(r.c.WhiteKey, true);
      }},
    {26, [](const SaveData& s) { return s.C_WhiteKey; }, [](Restore& r) { r.hide(r.c.WhiteKey); }},
    {27, [](const SaveData& s) { return s.C_Mallet; }, [](Restore& r) { r.hide(r.c.Mallet); }},
    {28, [](const SaveData& s) { return s.C_CIHint; }, [](Restore& r) { r.hide(r.c.CIHint); }},
    {29, [](const SaveData& s) { return s.C_Binoculars; }, [](Restore& r) { r.hide(r.c.Binoculars); }},
    {30, [](const SaveData& s) { return s.C_Ice; }, [](Restore& r) { r.hide(r.c.Ice); }},
    {31, [](const SaveData& s) { return s.C_Microwave && !s.C_WornKey; }, [](Restore& r) { r.show(r.hubMicrowaveWornKey()); }},
    {32, [](const SaveData& s) { return s.C_Cutter; }, [](Restore& r) { r.hide(r.c.Cutter); }},
    {33, [](const SaveData& s) { return s.C_RedKey; }, [](Restore& r) { r.hide(r.c.RedKey); }},
    {34, [](const SaveData& s) { return s.C_CBox; }, [](Restore& r) { r.switchTo(r.c.CBox, r.c.CBox1); }},
    {35, [](const SaveData& s) { return s.C_Driver; }, [](Restore& r) { r.hide(r.c.Driver); }},
    {36, [](const SaveData& s) { return s.C_BookshelfLid; }, [](Restore& r) { r.hide(r.c.BookshelfLid); }},
    {37, [](const SaveData& s) { return s.C_Bolt5; }, [](Restore& r) { r.hide(r.c.Bolt5); }},
    {38, [](const SaveData& s) { return s.C_Lid5; }, [](Restore& r) { r.hide(r.c.Lid5); }},
    {39, [](const SaveData& s) { return s.C_Slider; }, [](Restore& r) {
        // These are final local positions, not offsets, so applying the row twice gives the same
        // result. They must agree with where the parts come to rest during play, or the room would
        // look different after a reload.
        r.setLocalPosition(r.c.Slider, {-0.135f, 0.225f, -0.105f});
        r.setLocalPosition(r.c.GearLid, {0, -0.29f, -0.08f});
        r.setLocalPosition(r.c.Cabinet, {2.4f, 0.05f, 4.15f});
        r.setCollider(r.c.HoleCollider, true);
        // The gear is shown only until it has been taken; C_Slider stays the condition for the
        // moved parts.
        if (!r.save.C_Gear5) r.show(r.c.Gear5);
      }},
    {40, [](const SaveData& s) { return s.C_KeyIZ; }, [](Restore& r) { r.hide(r.c.KeyIZ); }},
    {41, [](const SaveData& s) { return s.C_Ladder; }, [](Restore& r) {
        r.hide(r.c.Ladder);
        r.hide(r.c.ChainLock);
      }},
    {42, [](const SaveData& s) { return s.C_SetLadder; }, [](Restore& r) {
        r.show(r.c.SetLadder);
        r.show(r.c.SetLadder1);
      }},
    {43, [](const SaveData& s) { return s.C_Bolt1; }, [](Restore& r) { r.hide(r.c.Bolt1); }},
    {44, [](const SaveData& s) { return s.C_Lid1; }, [](Restore& r) { r.hide(r.c.Lid1); }},
    {45, [](const SaveData& s) { return s.C_Gear1; }, [](Restore& r) { r.hide(r.c.Gear1); }},
    {46, [](const SaveData& s) { return s.C_Bolt2; }, [](Restore& r) { r.hide(r.c.Bolt2); }},
    {47, [](const SaveData& s) { return s.C_Lid2; }, [](Restore& r) { r.hide(r.c.Lid2); }},
    {48, [](const SaveData& s) { return s.C_Gear2; }, [](Restore& r) { r.hide(r.c.Gear2); }},
    {49, [](const SaveData& s) { return s.C_Bolt3; }, [](Restore& r) { r.hide(r.c.Bolt3); }},
    {50, [](const SaveData& s) { return s.C_Lid3; }, [](Restore& r) { r.hide(r.c.Lid3); }},
    {51, [](const SaveData& s) { return s.C_Gear3; }, [](Restore& r) { r.hide(r.c.Gear3); }},
    {52, [](const SaveData& s) { return s.C_RedLock; }, [](Restore& r) { r.hide(r.c.ELid); }},
    {53, [](const SaveData& s) { return s.C_Gear4; }, [](Restore& r) { r.hide(r.c.Gear4); }},
    {54, [](const SaveData& s) { return s.C_SetGear1 || s.C_SetGear2 || s.C_SetGear3 || s.C_SetGear4 || s.C_SetGear5; },
      [](Restore& r) {
        // Each gear has its own test because any combination may be placed. With only C_SetGear2
        // and C_SetGear5 set, the row applies and shows just those two.
        if (r.save.C_SetGear1) r.show(r.c.SetGear1);
        if (r.save.C_SetGear2) r.show(r.c.SetGear2);
        if (r.save.C_SetGear3) r.show(r.c.SetGear3);
        if (r.save.C_SetGear4) r.show(r.c.SetGear4);
        if (r.save.C_SetGear5) r.show(r.c.SetGear5);
      }},
    {55, [](const SaveData& s) { return s.C_Bar; }, [](Restore& r) { r.hide(r.c.Bar); }},
    {56, [](const SaveData& s) { return s.C_Blockade; }, [](Restore& r) { r.hide(r.c.Blockade); }},
}};
// clang-format on

}  // namespace

// A live first controller keeps its place; a later one takes over only if the stored one has been
// destroyed.
void ItemListCameraController::awake() {
  if (instance == nullptr || instance->gameObject().destroyed()) instance = this;
}

void ItemListCameraController::onDestroy() {
  // A surplus controller that goes away must not clear the pointer to the one in use.
  if (instance == this) instance = nullptr;
}

// The progress record must already hold the player's state here, because the room restore runs
// only this once. Without a hub the buttons keep their present values and eventsystem may stay
// null, which update allows for.
void ItemListCameraController::start() {
  zoomCameraPosition = kZoomCameraPositions;
  if (AwakeScript* hub = AwakeScript::instance) {
    eventsystem = hub->eventsystem;
    backButton = hub->backButton;
    leftButton = hub->leftButton;
    rightButton = hub->rightButton;
  }
  restoreRoom();
  RefreshItemList();
}

// Makes one pass, and a row whose condition fails does nothing rather than undoing anything. The
// scene must therefore begin in its untouched layout. Where two rows concern the same object, the
// later one has the last word. Example: with C_Soil and C_BlueKey both set, row 5 shows the hole
// and row 6 is skipped, so the key is not shown.
void ItemListCameraController::restoreRoom() {
  Restore restore{*this, SaveData::Instance(), AwakeScript::instance};
  for (const RestoreRow& row : kRestoreRows)
    if (row.condition(restore.save)) row.effect(restore);
}

void ItemListCameraController::update() {
  // Repeated every frame because itemListBtn is public: code that changes it directly needs no
  // call to move the frames.
  showSelection();
  if (!input().pointerUp()) return;
  // The hub's event system is preferred; the global one serves when none was handed over.
  EventSystem& events = eventsystem != nullptr ? *eventsystem : eventSystem();
  GameObject* selected = events.currentSelected();
  if (selected == nullptr) return;
  // Stays -1 when the selected object is not one of the five slot buttons, and the release is then
  // ignored.
  int slot = -1;
  for (int k = 0; k < kSlotCount; ++k)
    if (selected->name() == kSlotButtonNames[static_cast<std::size_t>(k)]) {
      slot = k;
      break;
    }
  // A tap on an empty slot changes nothing, so an earlier selection in another slot survives it.
  if (slot < 0 || !slotHoldsItem(slot)) return;
  const auto index = static_cast<std::size_t>(slot);
  // The first tap selects and the second opens. If slot 2 is selected and slot 0 is tapped, entry
  // 2 is cleared and entry 0 set; tapping slot 0 again finds its entry true, moves the camera to x
  // -4.05 and opens the close-up.
  if (!itemListBtn[index]) {
    audio().playSE(sound::PButton, 1, 0, kButtonPitch);
    // Clearing all entries before setting one keeps the rule that at most one slot is selected.
    itemListBtn.fill(false);
    itemListBtn[index] = true;
    showSelection();  // the frame moves with the tap, not one frame later
    return;
  }
  // Must come before ItemZoom, which switches the camera on but does not know which slot it is
  // for.
  if (itemZoomCamera != nullptr) itemZoomCamera->setLocalPosition(zoomCameraPosition[index]);
  ItemZoom();
}

void ItemListCameraController::showSelection() {
  for (std::size_t k = 0; k < Select.size(); ++k)
    if (Select[k] != nullptr) Select[k]->setActive(itemListBtn[k]);
}

// Has to be called after a carried flag changes, as LooseItem::Take does, because update does not
// look for such changes. Each model is set both ways, so an item given up disappears as well.
void ItemListCameraController::RefreshItemList() {
  const SaveData& save = SaveData::Instance();
  for (const ItemRow& row : kItems)
    if (GameObject* model = this->*row.barModel) model->setActive(barModelShown(row, save));
}

// The three buttons stay disabled until something else enables them again; ItemZoomCamera::Back2
// is the counterpart.
void ItemListCameraController::ItemZoom() {
  audio().playSE(sound::PButton, 1, 0, kButtonPitch);
  if (itemZoomCamera != nullptr) itemZoomCamera->setActive(true);
  setButtonEnabled(backButton, false);
  setButtonEnabled(leftButton, false);
  setButtonEnabled(rightButton, false);
}

// Compares the whole name, case included: "item_Ladder" gives 3, while "C_Ladder" gives -1.
// Callers must test for -1 before using the result as an index.
int ItemListCameraController::slotOf(std::string_view itemFlag) {
  for (const ItemRow& row : kItems)
    if (row.flagName == itemFlag) return row.slot;
  return -1;
}

// Goes by the carried flags, not by which model is visible: item_Battery2 alone fills slot 3,
// although the Item_Battery1 model stands for it. A number outside 0 to 4 matches no row and gives
// false.
bool ItemListCameraController::slotHoldsItem(int slot) {
  const SaveData& save = SaveData::Instance();
  for (const ItemRow& row : kItems)
    if (row.slot == slot && save.*row.carried) return true;
  return false;
}

}  // namespace ff
