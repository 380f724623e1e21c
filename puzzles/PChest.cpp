/*
 * Takes the chest one stage further per tap: the key unlocks it, the next tap opens the lid, and
 * later taps switch to the inside view. C_PChest is saved and survives a reload; without it or the
 * key the lid just shakes.
 */
#include "puzzles/PChest.h"

#include "exploration/SetLayerRecursively.h"
#include "platform/AudioManager.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "puzzles/DeviceSupport.h"
#include "shell/SoundKeys.h"
#include "state/SaveData.h"

namespace ff {

namespace {
// The key is cleared from this slot's selection whichever slot was selected.
constexpr int kKeySlot = 1;
}  // namespace

void PChest::update() {
  // The chest stops taking taps only while it is open and its inside is showing.
  if (bc != nullptr) bc->setEnabled(!(devices::showing(subcamera2) && Opened));
}

void PChest::ClearOpen() {
  if (!closeUpShowing()) return;
  SaveData& save = SaveData::Instance();
  // The latest stage is tested first, since C_PChest stays true once the lid is open.
  if (Opened) {
    audio().playSE(sound::PButton, 0.5f, 0, 0.5f);
    subcamera->setActive(false);
    if (subcamera2 != nullptr) subcamera2->setActive(true);
  } else if (save.C_PChest) {
    openLid();
  } else if (save.item_Key) {
    audio().playSE(sound::door_lock_01, 1, 0, 1);
    SetLayerRecursively::Hide(Lock);
    save.item_Key = false;
    devices::clearSlot(kKeySlot);
    save.C_PChest = true;
    devices::refreshInventory();
    save.Save();
  } else {
    shakeLid();
  }
}

}  // namespace ff
