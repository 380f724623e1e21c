/*
 * Wraps access to the back button and the inventory bar, so that puzzles need not test the shared
 * instances for null. With no inventory controller or a slot out of range, slotSelected answers
 * false and clearSlot does nothing; a null close-up counts as not showing.
 */
#include "puzzles/DeviceSupport.h"

#include "exploration/ButtonDown.h"
#include "inventory/ItemListCameraController.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "shell/AwakeScript.h"

namespace ff::devices {

namespace {
// Accepts 0 to kSlotCount - 1. Callers test it before the cast to size_t, which would turn -1 into
// a huge index.
bool validSlot(int slot) {
  return slot >= 0 && slot < ItemListCameraController::kSlotCount;
}
}  // namespace

bool showing(const GameObject* closeUp) {
  return closeUp != nullptr && closeUp->activeInHierarchy();
}

void setBackButtonInteractable(bool interactable) {
  if (AwakeScript::instance != nullptr && AwakeScript::instance->backButton != nullptr)
    AwakeScript::instance->backButton->interactable = interactable;
}

bool slotSelected(int slot) {
  auto* inventory = ItemListCameraController::instance;
  return inventory != nullptr && validSlot(slot) && inventory->itemListBtn[static_cast<std::size_t>(slot)];
}

void clearSlot(int slot) {
  auto* inventory = ItemListCameraController::instance;
  if (inventory != nullptr && validSlot(slot)) inventory->itemListBtn[static_cast<std::size_t>(slot)] = false;
}

void refreshInventory() {
  if (ItemListCameraController::instance != nullptr) ItemListCameraController::instance->RefreshItemList();
}

void shake(const GameObject* object) {
  if (object == nullptr) return;
  if (auto* button = object->getComponent<ButtonDown>()) button->Shake();
}

}  // namespace ff::devices
