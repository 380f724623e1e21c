/*
 * Turns taps in a first-level close-up into game actions. update hands pointer releases to the tap
 * tracker; a world tap goes to SearchRoom, which casts a ray, keeps the object in hitObject and
 * runs the first matching row of dispatchTable. A row changes save flags, inventory slots and
 * scene objects at once, or turns the back button off and leaves the rest to a delayed step or
 * coroutine that turns it on again. Those later steps find their object in sGO, so a row must set
 * it before scheduling them. Back returns to the room view.
 */
#include "exploration/SubCameraController.h"

#include "exploration/CameraController.h"
#include "exploration/Elevator.h"
#include "exploration/SetLayerRecursively.h"
#include "exploration/SubCamera2.h"
#include "exploration/SwitchObject.h"
#include "inventory/ItemListCameraController.h"
#include "platform/AudioManager.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/TextMesh.h"
#include "platform/Tween.h"
#include "platform/Ui.h"
#include "puzzles/Push25Button.h"
#include "puzzles/Push25Panel.h"
#include "shell/AwakeScript.h"
#include "shell/Fade.h"
#include "shell/SoundKeys.h"
#include "state/SaveData.h"

namespace ff {

namespace {

constexpr float kButtonClickPitch = 1.3f;
constexpr Vec3 kDoorOpenAngles{0, 110, 0};
constexpr Vec3 kDoorClosedAngles{0, 0, 0};
constexpr Vec3 kLockOpenAngles{0, 90, 0};
constexpr Vec3 kLockerDoorOpenAngles{0, -97, 0};
// SliderOpen shows the cabinet from the N pose and leaves the room camera in the S pose, which is
// where Back then finds it.
constexpr Vec3 kRoomNRotation{0, 0, 0};
constexpr Vec3 kRoomNPosition{0, 2, 5.5f};
constexpr Vec3 kRoomSRotation{0, 180, 0};
constexpr Vec3 kRoomSPosition{0, 2, 12.32f};
constexpr Vec3 kGearLidOpenPosition{0, -0.29f, -0.08f};
constexpr float kCabinetOpenX = 2.4f;
constexpr float kSliderOpenX = -0.135f;
constexpr int kAxisX = 0;

SaveData& save() {
  return SaveData::Instance();
}

void hide(GameObject* object) {
  SetLayerRecursively::Hide(object);
}
void show(GameObject* object) {
  SetLayerRecursively::Show(object);
}

// Gives null for a null object and for one without a parent, so callers need no check of their own
// before the lookup.
GameObject* sibling(GameObject* object, std::string_view name) {
  if (object == nullptr || object->parent() == nullptr) return nullptr;
  return object->parent()->find(name);
}

void setColliderEnabled(Collider* collider, bool enabled) {
  if (collider != nullptr) collider->setEnabled(enabled);
}

// Does nothing for a null object or one that carries no SwitchObject; switchBtoA follows the same
// rule.
void switchAtoB(GameObject* object) {
  if (SwitchObject* s = object ? object->getComponent<SwitchObject>() : nullptr) s->AtoB();
}
void switchBtoA(GameObject* object) {
  if (SwitchObject* s = object ? object->getComponent<SwitchObject>() : nullptr) s->BtoA();
}

// The range test comes first, so a list that is too short or has an empty entry gives null instead
// of a bad access.
GameObject* textObject(const std::vector<TextMesh*>& texts, std::size_t index) {
  return index < texts.size() && texts[index] != nullptr ? &texts[index]->gameObject() : nullptr;
}

Elevator* elevator() {
  return AwakeScript::instance ? AwakeScript::instance->elevator : nullptr;
}

}  // namespace

// One row of the close-ups' tap table: the first row that names the hit object and whose condition
// holds acts; the rest are not looked at.
struct SubCameraController::Row {
  std::string_view name;
  // Most conditions read only global state; the close-up is passed for rows such as 5F, which
  // depend on whose camera was tapped.
  bool (*when)(const SubCameraController&);
  void (*effect)(SubCameraController&);
};

// Order matters where a name repeats. ToolBoxLid tries the black key, then the white key, and only
// then the opening row, so a selected key is used before the lid is switched. The lambdas capture
// nothing, which lets them convert to plain function pointers; anything they need must come
// through the argument or the global instances.
std::span<const SubCameraController::Row> SubCameraController::dispatchTable() {
  using S = SubCameraController;
  using SD = SaveData;
  constexpr auto always = [](const S&) { return true; };
  static const Row rows[] = {
      {"PlusDriver", always, [](S& s) { s.collect(&SD::item_Driver, &SD::C_Driver); }},
      {"BlueKey", always, [](S& s) { s.collect(&SD::item_BlueKey, &SD::C_BlueKey); }},
      {"Mallet", always, [](S& s) { s.collect(&SD::item_Mallet, &SD::C_Mallet); }},
      {"Choushin", always, [](S& s) { s.collect(&SD::item_Choushin, &SD::C_Choushin); }},
      {"Cutter", always, [](S& s) { s.collect(&SD::item_Cutter, &SD::C_Cutter); }},
      {"KeyCard", always, [](S& s) { s.collect(&SD::item_KeyCard, &SD::C_KeyCard); }},
      {"WornKey", always, [](S& s) { s.collect(&SD::item_WornKey, &SD::C_WornKey); }},
      {"Ice", always, [](S& s) { s.collect(&SD::item_Ice, &SD::C_Ice); }},
      {"Binoculars", always, [](S& s) { s.collect(&SD::item_Binoculars, &SD::C_Binoculars); }},
      {"Gear4", always, [](S& s) { s.collect(&SD::item_Gear4, &SD::C_Gear4); }},
      {"Gear5", always, [](S& s) { s.collect(&SD::item_Gear5, &SD::C_Gear5); }},
      {"Coin0", always, [](S& s) { s.collect(&SD::item_Coin0, &SD::C_Coin0); }},
      {"Battery2", always, [](S& s) { s.collect(&SD::item_Battery2, &SD::C_Battery2); }},
      {"BlackKey", [](const S&) { return hub() && hub()->microwaveDoorOpen; },
       [](S& s) { s.collect(&SD::item_BlackKey, &SD::C_BlackKey); }},
      {"Gear1", [](const S&) { return save().C_Lid1; },
       [](S& s) { s.collect(&SD::item_Gear1, &SD::C_Gear1); }},
      {"SoapBottle", [](const S&) { return save().item_Towel && slotSelected(0) && !save().C_Alcohol; },
       [](S& s) {
         // C_Alcohol is also part of this row's condition, so the bottle works once. Slot 0 is not
         // cleared here, because the towel is still needed in it for Paint0.
         save().C_Alcohol = save().item_Alcohol = true;
         s.play(sound::GetItem);
         refreshBar();
         save().Save();
         if (ItemListCameraController* inv = inventory()) {
           if (inv->itemZoomCamera) inv->itemZoomCamera->setLocalPosition(inv->zoomCameraPosition[0]);
           inv->ItemZoom();
         }
       }},
      {"Paint0", [](const S&) { return save().item_Towel && slotSelected(0); },
       [](S& s) {
         s.play(sound::polishing1);
         // A towel without alcohol makes the rubbing sound and nothing else; the SoapBottle row
         // has to come first.
         if (!save().item_Alcohol) return;
         hide(s.hitObject);
         save().C_Paint = true;
         save().item_Towel = false;
         save().item_Alcohol = false;
         refreshBar();
         clearSlot(0);
         save().Save();
       }},
      {"O2Clock", [](const S&) { return save().item_Choushin && slotSelected(0); },
       [](S& s) {
         s.play(sound::OutOfAmmo);
         show(s.hitObject);
         save().C_SetChoushin = true;
         save().item_Choushin = false;
         refreshBar();
         clearSlot(0);
         save().Save();
       }},
      {"CardReader", [](const S&) { return save().item_KeyCard && slotSelected(0); },
       [](S& s) {
         if (hub() && hub()->pHintArrow) hub()->pHintArrow->setActive(true);
         save().item_KeyCard = false;
         clearSlot(0);
         refreshBar();
         save().C_SetKeyCard = true;
         // The spent card is on record before the panel, the texts and the elevator start to
         // change.
         save().Save();
         s.play(sound::Pon);
         show(s.hitObject);
         Elevator* e = elevator();
         if (e != nullptr) {
           show(textObject(e->text, 0));  // the floor indicator
           hide(textObject(e->text, 1));
           if (!e->buttonNumber.empty() && e->buttonNumber[0]) e->buttonNumber[0]->setActive(true);
         }
         // The panel is looked up beside the card reader, under the same parent; without it the
         // buttons are skipped and the elevator still opens.
         GameObject* board = sibling(s.hitObject, "Push25");
         if (Push25Panel* panel = board ? board->getComponentInChildren<Push25Panel>() : nullptr)
           for (Push25Button* button : panel->push25Buttons)
             if (button != nullptr) button->ChangeMaterial();
         if (e != nullptr) e->ElevatorOpen();
       }},
      {"Balloon", [](const S&) { return save().item_Pencil1 && slotSelected(1); },
       [](S& s) {
         hide(s.hitObject);
         // This is the coin that the Coin0 row collects on a later tap.
         show(sibling(s.hitObject, "Coin0"));
         s.play(sound::balloon_bursting1, 1.2f);
         save().item_Pencil1 = false;
         save().C_Balloon = true;
         clearSlot(1);
         refreshBar();
         save().Save();
       }},
      {"Soil", [](const S&) { return save().item_Trowel && slotSelected(1); },
       [](S& s) {
         show(s.hitObject);
         save().C_Soil = true;
         save().item_Trowel = false;
         s.play(sound::mud);
         refreshBar();
         clearSlot(1);
         save().Save();
       }},
      {"RLock", [](const S&) { return save().item_RedKey && slotSelected(1); },
       [](S& s) {
         // RedLock turns the child named Lock, not the tapped object, and takes it from sGO, so
         // this must be set before the sequence starts.
         s.sGO = s.hitObject->find("Lock");
         show(s.hitObject);
         setColliderEnabled(s.hitObject->getComponent<BoxCollider>(), false);
         save().item_RedKey = false;
         save().C_RedLock = true;
         save().Save();
         clearSlot(1);
         refreshBar();
         s.play(sound::door_lock_03Cut);
         s.setBack(false);
         s.startSequence(s.RedLock());
       }},
      {"Calendar", [](const S&) { return save().item_Scissors && slotSelected(2); },
       [](S& s) {
         s.setBack(false);
         // The scissors stay carried and selected until the delayed step runs, so the row's
         // condition would still hold during those 4 seconds. Disabling the collider keeps a
         // second tap from scheduling the step again.
         setColliderEnabled(s.hitObject->getComponent<BoxCollider>(), false);
         s.play(sound::CuttingPaper);
         s.sGO = s.hitObject;
         s.invoke("Calendar", 4.0);
       }},
      {"Zoom", [](const S&) { return save().item_Binoculars && slotSelected(2); },
       [](S& s) {
         s.openDeeper(s.hitObject, "Camera");
         save().C_N3Hint = true;
         save().Save();
       }},
      {"Blockade", [](const S&) { return save().item_Bar && slotSelected(4); },
       [](S& s) {
         s.play(sound::wood);
         hide(s.hitObject);
         save().C_Blockade = true;
         save().Save();
         // Only the selection is dropped. The bar itself stays carried, because the 5F row needs
         // item_Bar to open the elevator doors.
         clearSlot(4);
       }},
      {"Bolt1", [](const S&) { return save().item_Driver && slotSelected(0); },
       [](S& s) {
         s.play(sound::Light_bulb_unscrew_01Cut, 0.3f);
         hide(s.hitObject);
         // This starts a chain: C_Bolt1 lets the Lid1 row act, and C_Lid1 in turn lets Gear1 be
         // collected. The driver stays in the inventory.
         save().C_Bolt1 = true;
         save().Save();
         clearSlot(0);
       }},
      {"CBox", [](const S&) { return save().item_Cutter && slotSelected(0); },
       [](S& s) {
         s.setBack(false);
         s.sGO = s.hitObject;
         s.play(sound::cutting_a_paper);
         clearSlot(0);
         save().item_Cutter = false;
         save().C_CBox = true;
         refreshBar();
         save().Save();
         // The back button stays off for 1.3 s here and another 0.3 s in CBox, until CBox2 turns
         // it on.
         s.invoke("CBox", 1.3);
       }},
      {"BookshelfLid", [](const S&) { return save().item_WornKey && slotSelected(0); },
       [](S& s) {
         s.setBack(false);
         s.sGO = s.hitObject;
         s.play(sound::door_lock_01);
         clearSlot(0);
         save().item_WornKey = false;
         save().C_BookshelfLid = true;
         refreshBar();
         save().Save();
         s.invoke("BookshelfLid", 0.8);
       }},
      {"Microwave",
       [](const S&) { return save().item_Ice && slotSelected(0) && hub() && hub()->microwaveDoorOpen; },
       [](S& s) {
         // The tapped object is the microwave, but the part that moves is its door, a sibling;
         // MicrowaveRun picks it up from sGO.
         s.sGO = sibling(s.hitObject, "MicrowaveDoor");
         s.setBack(false);
         s.play(sound::Put);
         clearSlot(0);
         save().item_Ice = false;
         save().C_Microwave = true;
         refreshBar();
         save().Save();
         // No null test is needed on the hub, since the row's condition has already required it.
         show(hub()->microwaveIce);
         s.startSequence(s.MicrowaveRun());
       }},
      {"MicrowaveDoor", [](const S&) { return hub() && !hub()->microwaveDoorOpen; },
       [](S& s) {
         // The flag belongs to the hub, not to the save data. Setting it before the swing ends
         // means a second tap cannot restart the tween, and the BlackKey and Microwave rows can
         // match right away.
         hub()->microwaveDoorOpen = true;
         s.tweens().rotateLocal(*s.hitObject, kDoorOpenAngles, 1.0f).setDelay(0.15f);
         s.play(sound::MicrowaveOpen);
       }},
      {"ToolBoxLid", [](const S&) { return save().item_BlackKey && slotSelected(0); },
       [](S& s) {
         s.useLockKey(hub() ? hub()->blackLock : nullptr, &SD::item_BlackKey, &SD::C_BlackLock, 0);
       }},
      {"ToolBoxLid", [](const S&) { return save().item_WhiteKey && slotSelected(1); },
       [](S& s) {
         s.useLockKey(hub() ? hub()->whiteLock : nullptr, &SD::item_WhiteKey, &SD::C_WhiteLock, 1);
       }},
      {"ToolBoxLid", [](const S&) { return save().C_BlackLock && save().C_WhiteLock; },
       [](S& s) {
         switchAtoB(s.hitObject);
         s.play(sound::OpenBox);
       }},
      {"DoorL", [](const S&) { return save().C_Color && hub() && !hub()->lockerLOpen; },
       [](S& s) { s.swingLockerDoor(hub()->lockerLOpen); }},
      {"DoorL", [](const S&) { return save().C_Color && hub() && hub()->lockerLOpen; },
       [](S& s) { s.openDeeper(s.hitObject->parent(), "Camera"); }},
      {"DoorL", [](const S&) { return !save().C_Color; },
       [](S& s) { s.openDeeper(s.hitObject, "door/Camera"); }},
      {"DoorR", [](const S&) { return save().C_SetGears && hub() && !hub()->lockerROpen; },
       [](S& s) { s.swingLockerDoor(hub()->lockerROpen); }},
      {"DoorR", [](const S&) { return save().C_SetGears && hub() && hub()->lockerROpen; },
       [](S& s) { s.openDeeper(s.hitObject->parent(), "Camera"); }},
      {"DoorR", [](const S&) { return !save().C_SetGears; },
       [](S& s) { s.openDeeper(s.hitObject, "door/Camera"); }},
      {"BlockadeNumber", [](const S&) { return save().C_Blockade; },
       [](S& s) { s.openDeeper(s.hitObject, "Camera"); }},
      {"Lid1", [](const S&) { return save().C_Bolt1; },
       [](S& s) {
         s.play(sound::iron_box_O_Cut);
         hide(s.hitObject);
         save().C_Lid1 = true;
         save().Save();
       }},
      {"Lid5", [](const S&) { return save().C_Bolt5; },
       [](S& s) {
         s.play(sound::iron_box_O_Cut);
         hide(s.hitObject);
         save().C_Lid5 = true;
         save().Save();
       }},
      {"Slider", [](const S&) { return save().C_Lid5 && !save().C_Slider; },
       [](S& s) {
         s.play(sound::door_lock_01, 1.0f, 0.8f);
         s.tweens().moveLocalAxis(*s.hitObject, kAxisX, kSliderOpenX, 0.6f).setEase(Ease::OutQuad);
         // Set before the 0.6 s slide is over, so that another tap on the slider no longer matches
         // and SliderOpen cannot be started twice.
         save().C_Slider = true;
         s.setBack(false);
         save().Save();
         s.startSequence(s.SliderOpen());
       }},
      {"Tenkaizu", always,
       [](S& s) {
         s.play(sound::Isu1, 0.4f, 1.2f);
         save().Push4Hint = true;
         save().Save();
         switchAtoB(s.hitObject);
       }},
      {"P4Hint", always,
       [](S& s) {
         s.play(sound::Isu1, 0.4f, 1.2f);
         // Takes the switch back the other way from Tenkaizu's AtoB; the saved Push4Hint is left
         // set.
         switchBtoA(s.hitObject);
       }},
      {"BlockS1", always, [](S& s) { hide(s.hitObject); }},
      {"5F", [](const S& s) { return s.gameObject().name() == "Camera5FD" && save().C_ElvDoor; },
       [](S& s) {
         s.play(sound::PButton, 0.5f, 0.5f);
         // The next camera goes on before this close-up switches off its own object, which is
         // therefore the last step.
         if (hub() && hub()->camera5FE) hub()->camera5FE->setActive(true);
         s.gameObject().setActive(false);
       }},
      {"5F",
       [](const S& s) {
         return s.gameObject().name() == "Camera5FD" && !save().C_ElvDoor && save().item_Bar &&
                slotSelected(4);
       },
       [](S& s) {
         s.play(sound::ClassroomDoor);
         if (Elevator* e = elevator()) {
           if (e->doorL5F) s.tweens().moveLocal(*e->doorL5F, e->doorPosition[0], 1.7f).setEase(Ease::Linear);
           if (e->doorR5F) s.tweens().moveLocal(*e->doorR5F, e->doorPosition[1], 1.7f).setEase(Ease::Linear);
         }
         save().item_Bar = false;
         // From now on a tap on 5F matches the row above this one and moves on to the next camera.
         // Here the bar is used up, unlike at the Blockade.
         save().C_ElvDoor = true;
         save().Save();
         refreshBar();
         clearSlot(4);
       }},
      {"LadderPoint", [](const S&) { return save().C_Position && save().item_Ladder && slotSelected(3); },
       [](S& s) {
         s.play(sound::Metal_Weight_Plate_Dropped);
         if (ItemListCameraController* inv = inventory()) {
           show(inv->SetLadder);
           show(inv->SetLadder1);
         }
         save().item_Ladder = false;
         // The first tap sets the ladder up and the next one climbs it, through the row below,
         // which needs only this flag.
         save().C_SetLadder = true;
         refreshBar();
         save().Save();
         clearSlot(3);
       }},
      {"LadderPoint", [](const S&) { return save().C_SetLadder; },
       [](S& s) {
         // The room camera is moved first, so that Back switches to a view already standing in its
         // new place.
         s.climbLadder();
         s.Back();
       }},
  };
  return rows;
}

AwakeScript* SubCameraController::hub() {
  return AwakeScript::instance;
}
ItemListCameraController* SubCameraController::inventory() {
  return ItemListCameraController::instance;
}

// Without an inventory nothing is selected, so rows that need an item do not match. The slot must
// be a valid index into the bar's list; the rows pass 0 to 4.
bool SubCameraController::slotSelected(int slot) {
  const ItemListCameraController* inv = inventory();
  return inv != nullptr && inv->itemListBtn[static_cast<std::size_t>(slot)];
}

void SubCameraController::clearSlot(int slot) {
  if (ItemListCameraController* inv = inventory()) inv->itemListBtn[static_cast<std::size_t>(slot)] = false;
}

void SubCameraController::refreshBar() {
  if (ItemListCameraController* inv = inventory()) inv->RefreshItemList();
}

void SubCameraController::play(std::string_view key, float volume, float pitch) {
  audio().playSE(key, volume, 0.0f, pitch);
}

void SubCameraController::setBack(bool interactable) {
  if (backButton != nullptr) backButton->interactable = interactable;
}

// Takes the shared view, buttons and canvas from the hub. If there is no hub they keep the values
// they had, which is why Back and setBack test each pointer before using it.
void SubCameraController::start() {
  if (AwakeScript* h = hub()) {
    maincamera = h->maincamera;
    leftButton = h->leftButton;
    rightButton = h->rightButton;
    backButton = h->backButton;
    eventsystem = h->eventsystem;
    canvas = h->canvas;
  }
  if (eventsystem == nullptr) eventsystem = &eventSystem();
}

void SubCameraController::update() {
  // While the slider show has the room view on screen, this close-up's camera is off and it is not showing.
  const bool showing = subcamera != nullptr && subcamera->activeInHierarchy() &&
                       (subcameraRay == nullptr || subcameraRay->enabled());
  // A release whose press happened on another level (a deeper close-up backing out to this one in
  // the same frame) is not a tap in this close-up.
  EventSystem& events = eventsystem ? *eventsystem : eventSystem();
  // The tracker gives a single outcome per frame, so a frame leads to a search, a step back or
  // neither.
  const auto release =
      tap_.takeInCloseUp(input(), events, showing, canvas != nullptr && canvas->activeInHierarchy());
  if (release == LevelTap::CloseUpRelease::WorldTap) SearchRoom();
  if (release == LevelTap::CloseUpRelease::Back) Back();
}

// Drops a press in progress, so that it cannot be completed as a tap after the close-up is opened
// again.
void SubCameraController::onDisable() {
  tap_.reset();
}

// Swaps the views and the navigation with them: left and right come on, back goes off. Each
// reference is tested separately, so one that is missing does not stop the others.
void SubCameraController::Back() {
  play(sound::PButton, 1.0f, kButtonClickPitch);
  if (subcamera != nullptr) subcamera->setActive(false);
  if (maincamera != nullptr) maincamera->setActive(true);
  if (leftButton != nullptr) leftButton->interactable = true;
  if (rightButton != nullptr) rightButton->interactable = true;
  setBack(false);
}

// Both results are cleared first, so a miss leaves no object from an earlier tap behind. Since the
// next tap replaces hitObject, it suits only work done at once; delayed steps use sGO.
void SubCameraController::SearchRoom() {
  hitObject = nullptr;
  hit.reset();
  if (subcameraRay == nullptr) return;
  ray = subcameraRay->screenPointToRay(input().pointerPosition());
  hit = physics().raycast(ray, kTapRayLength, kTapLayerMask);
  // A tap that a bound object took (a lid that opens) is that object's, not the item it uncovered.
  const EventSystem& events = eventsystem ? *eventsystem : eventSystem();
  if (hit && !events.releaseMayReach(&hit->gameObject())) hit.reset();
  if (!hit) return;
  hitObject = &hit->gameObject();
  for (const Row& row : dispatchTable()) {
    // A failed condition goes on to later rows of the same name: while C_Color is unset, DoorL
    // passes over two rows and opens the close-up on the closed door in the third.
    if (row.name != hitObject->name() || !row.when(*this)) continue;
    row.effect(*this);
    // Stopping here matters because an effect changes the flags the conditions read. Setting up
    // the ladder makes C_SetLadder true, and without the return the climbing row would match in
    // the same tap.
    return;
  }
}

// Expects hitObject to be the tapped item and its flags to be set already, since it redraws the
// bar and saves from them.
void SubCameraController::Item() {
  play(sound::GetItem);
  hide(hitObject);
  refreshBar();
  save().Save();
}

// The first flag says the item is carried and is cleared by rows that use it up; the second
// records the pickup and stays set. Both must be set before Item, which saves.
void SubCameraController::collect(bool SaveData::*item, bool SaveData::*done) {
  save().*item = true;
  save().*done = true;
  Item();
}

// The path is relative to `from`: a closed locker is entered through door/Camera, an opened one
// through the Camera under its parent. If any link is missing, the tap has no effect.
void SubCameraController::openDeeper(GameObject* from, std::string_view path) {
  GameObject* camera = from ? from->find(path) : nullptr;
  if (SubCamera2* closeUp = camera ? camera->getComponent<SubCamera2>() : nullptr) closeUp->Zoom();
}

// Shared by the black and the white lock. The key is spent and saved at once, while the turn
// follows 0.4 s later in Lock, which reads sGO. The back button and the block panel are held until
// Lock releases them.
void SubCameraController::useLockKey(GameObject* lock, bool SaveData::*item, bool SaveData::*done, int slot) {
  sGO = lock;
  show(lock);
  save().*item = false;
  save().*done = true;
  save().Save();
  clearSlot(slot);
  refreshBar();
  play(sound::door_lock_03Cut);
  setBack(false);
  setBlockPanel(true);
  invoke("Lock", 0.4);
}

// The reference is to the hub's flag for that door, so setting it changes which row matches next:
// one tap swings the door, the following one opens the close-up behind it. The part that turns is
// the child named door, not the tapped object.
void SubCameraController::swingLockerDoor(bool& opened) {
  opened = true;
  if (GameObject* door = hitObject->find("door"))
    tweens().rotateLocal(*door, kLockerDoorOpenAngles, 1.0f).setEase(Ease::OutQuad);
  play(sound::LockerOpen2);
}

// Moves the room camera to the other end of the ladder, with the direction taken from floorNumber,
// which is not changed here. On floors other than 4 and 5 nothing happens. The stands come from
// the live room view if the hub has one, otherwise from the class's own defaults.
void SubCameraController::climbLadder() {
  SaveData& s = save();
  const CameraController* roomView = hub() ? hub()->cc : nullptr;
  Elevator* e = elevator();
  if (s.floorNumber == 5) {
    s.floor5to4 = true;
    s.Save();
    if (maincamera)
      maincamera->setLocalPosition(roomView ? roomView->pos5to4[0] : CameraController::kStands5to4[0]);
    // These are the positions the 5F row slides the doors to, set here without an animation.
    if (e != nullptr) {
      if (e->doorL5F) e->doorL5F->setLocalPosition(e->doorPosition[0]);
      if (e->doorR5F) e->doorR5F->setLocalPosition(e->doorPosition[1]);
    }
  } else if (s.floorNumber == 4) {
    s.floor4to5 = false;
    s.Save();
    if (maincamera) maincamera->setLocalPosition(roomView ? roomView->pos[4] : CameraController::kStands[4]);
    if (e != nullptr) hide(e->elvSpace);
  }
}

// Looks the panel up on each call; a close-up without a BlockPanel is left as it is.
void SubCameraController::setBlockPanel(bool on) {
  GameObject* panel = gameObject().find("BlockPanel");
  setColliderEnabled(panel ? panel->getComponent<MeshCollider>() : nullptr, on);
}

// Only the camera component is switched and the object stays active. update reads a disabled
// camera as not showing, which keeps taps out during the slider show.
void SubCameraController::setOwnCamera(bool on) {
  // The engine's audio has no listener component; the close-up's camera is what goes off and on.
  if (Camera* camera = gameObject().getComponent<Camera>()) camera->setEnabled(on);
}

// The middle step for the box: the row schedules it, and it hands on to CBox2, which still needs
// the sGO set by the row.
void SubCameraController::CBox() {
  play(sound::putting_a_box, 0.6f);
  invoke("CBox2", 0.3);
}

void SubCameraController::CBox2() {
  switchAtoB(sGO);
  setBack(true);
}

// Only the sound and the hiding are left for this step; the row has already spent the key and
// saved.
void SubCameraController::BookshelfLid() {
  play(sound::putting1);
  hide(sGO);
  setBack(true);
}

void SubCameraController::Lock() {
  // With no lock to turn there would be no tween to finish, so the back button and the panel are
  // released straight away; otherwise they would stay held.
  if (sGO == nullptr) {
    setBack(true);
    setBlockPanel(false);
    return;
  }
  // The lock may outlive this close-up (it belongs to the hub), so the completion checks that it is still
  // here.
  tweens().rotateLocal(*sGO, kLockOpenAngles, 0.5f).onComplete([this, alive = lifetimeToken()] {
    // A null here means the close-up is gone, so `this` must not be touched.
    if (*alive == nullptr) return;
    setBack(true);
    setBlockPanel(false);
  });
}

void SubCameraController::Calendar() {
  hide(sGO);
  play(sound::GetItem);
  // The scissors are exchanged for the calendar only now, after the cutting delay, and the flags
  // go into one save.
  save().C_Calendar = true;
  save().item_Scissors = false;
  save().item_Calendar = true;
  refreshBar();
  clearSlot(2);
  save().Save();
  setBack(true);
}

Routine SubCameraController::RedLock() {
  // Copied before the first wait, because another row may put a different object into sGO while
  // the sequence is suspended. Counted from the start, the turn runs from 0.4 to 0.9 s, the door
  // sounds at 1.1 s, and the lid goes at 1.2 s.
  GameObject* lock = sGO;
  co_await wait(0.4);
  if (lock) tweens().rotateLocal(*lock, kLockOpenAngles, 0.5f);
  co_await wait(0.7);
  play(sound::car_door_O1);
  co_await wait(0.1);
  if (ItemListCameraController* inv = inventory()) hide(inv->ELid);
  setBack(true);
}

// The door starts closing at 1.0 s, the fade out comes at 2.6 s, the fade in at 3.6 s and the
// reopening at 4.75 s. The hub's microwaveDoorOpen stays true throughout, as the door ends up open
// again.
Routine SubCameraController::MicrowaveRun() {
  GameObject* door = sGO;
  co_await wait(1.0);
  if (door) tweens().rotateLocal(*door, kDoorClosedAngles, 1.0f);
  co_await wait(0.6);
  play(sound::MicrowaveClose);
  co_await wait(1.0);
  if (Fade::instance) Fade::instance->FadeOut();
  co_await wait(0.5);
  play(sound::Microwave);
  if (hub()) {
    // The ice is exchanged for the key between the fade out and the fade in, so that the swap is
    // covered.
    hide(hub()->microwaveIce);
    show(hub()->microwaveWornKey);
  }
  co_await wait(0.5);
  if (Fade::instance) Fade::instance->FadeIn();
  co_await wait(1.0);
  play(sound::MicrowaveOpen);
  co_await wait(0.15);
  if (door) tweens().rotateLocal(*door, kDoorOpenAngles, 1.0f);
  setBack(true);
}

// Shows the room while the cabinet moves, then returns to the close-up. The view changes at 1.0 s,
// the cabinet moves from 1.6 to 5.6 s, and Gear5 appears at 6.6 s, just before the view changes
// back.
Routine SubCameraController::SliderOpen() {
  ItemListCameraController* inv = inventory();
  co_await wait(1.0);
  setOwnCamera(false);
  if (maincamera) {
    // The pose is set before the camera is activated, so the room does not appear from the old
    // position first.
    maincamera->setLocalEulerAngles(kRoomNRotation);
    maincamera->setLocalPosition(kRoomNPosition);
    maincamera->setActive(true);
  }
  co_await wait(0.5);
  play(sound::ClockTowerCut, 0.5f);
  co_await wait(0.1);
  if (inv && inv->GearLid) inv->GearLid->setLocalPosition(kGearLidOpenPosition);
  if (inv && inv->Cabinet) tweens().moveLocalAxis(*inv->Cabinet, kAxisX, kCabinetOpenX, 4.0f);
  // Matches the 4 s of the cabinet's tween, so the next sound falls at the end of the movement.
  co_await wait(4.0);
  play(sound::MicrowaveOpen);
  co_await wait(1.0);
  if (inv) show(inv->Gear5);
  if (maincamera) {
    // Switched off before it is moved to the S pose, so the jump is not seen.
    maincamera->setActive(false);
    maincamera->setLocalEulerAngles(kRoomSRotation);
    maincamera->setLocalPosition(kRoomSPosition);
  }
  setOwnCamera(true);
  // The hole can be hit only once the show is over and the close-up is back.
  if (inv && inv->HoleCollider) inv->HoleCollider->setEnabled(true);
  setBack(true);
}

}  // namespace ff
