#pragma once

namespace ff {
class GameObject;
}

// Small steps the order puzzles and devices share: the hub's back button and the inventory bar's
// selected slot. Each is a no-op when the hub, the inventory controller or the button is missing.
namespace ff::devices {

bool showing(const GameObject* closeUp);
void setBackButtonInteractable(bool interactable);
bool slotSelected(int slot);
void clearSlot(int slot);
void refreshInventory();
// Calls the refusal shake of the ButtonDown on this object.
void shake(const GameObject* object);

}  // namespace ff::devices
