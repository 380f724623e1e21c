/*
 * Handles taps on a key-locked box: one tap with the key selected unlocks it, a later tap opens
 * the lid, and other taps on the locked box shake it.
 */
#include "puzzles/DefaultBox.h"

#include "platform/AudioManager.h"
#include "puzzles/DeviceSupport.h"
#include "shell/SoundKeys.h"
#include "state/SaveData.h"

namespace ff {

namespace {
constexpr int kKeySlot = 3;
}  // namespace

void DefaultBox::ClearOpen() {
  if (!closeUpShowing()) return;
  SaveData& save = SaveData::Instance();
  // Tested first, because unlocking uses up the key and it could not be asked for again.
  if (save.C_DefaultBox) {
    if (!Opened) openLid();
  } else if (save.item_Key && devices::slotSelected(kKeySlot)) {
    audio().playSE(sound::clear, 1, 0, 1);
    save.item_Key = false;
    devices::clearSlot(kKeySlot);
    save.C_DefaultBox = true;
    devices::refreshInventory();
    save.Save();
  } else {
    shakeLid();
  }
}

}  // namespace ff
