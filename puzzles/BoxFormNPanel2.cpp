/*
 * Opens the ice box in timed steps after the solve: reward disables back, Open switches the lid a
 * second later, and ColliderOn enables the ice's collider last. On a later load, awake enables the
 * lid's collider again.
 */
#include "puzzles/BoxFormNPanel2.h"

#include "exploration/SwitchObject.h"
#include "platform/AudioManager.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "shell/SoundKeys.h"

namespace ff {

BoxFormNPanel2::BoxFormNPanel2() : DigitLockPanel(dial_locks::kBoxFormNPanel2) {}

void BoxFormNPanel2::awake() {
  // A solved box's lid can be tapped again after a scene load.
  if (!SaveData::Instance().C_Number2 || lid == nullptr) return;
  if (auto* collider = lid->getComponent<BoxCollider>()) collider->setEnabled(true);
}

void BoxFormNPanel2::reward() {
  setBackInteractable(false);
  invoke("Open", 1.0);
}

void BoxFormNPanel2::Open() {
  // An inactive close-up stops the opening here; an unset subcamera does not.
  if (subcamera != nullptr && !subcamera->activeInHierarchy()) return;
  audio().playSE(sound::car_door_O1, 1, 0, 1);
  if (lid != nullptr)
    if (auto* lidSwitch = lid->getComponent<SwitchObject>()) lidSwitch->AtoB();
  setBackInteractable(true);
  invoke("ColliderOn", 0.1);
}

void BoxFormNPanel2::ColliderOn() {
  if (ice != nullptr) ice->setEnabled(true);
}

}  // namespace ff
