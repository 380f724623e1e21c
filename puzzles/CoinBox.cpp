/*
 * Places carried coins into three slots and opens the lid once all are in. The kCoinSlots table
 * ties each coin's carried flag, filled flag and shown object together, so awake, SetCoin and the
 * completion test run over the same rows. Progress lives in SaveData: awake shows the placed coins
 * again, and Open waits for C_CoinBox, which SetCoin sets.
 */
#include "puzzles/CoinBox.h"

#include <array>

#include "platform/AudioManager.h"
#include "platform/GameObject.h"
#include "puzzles/DeviceSupport.h"
#include "shell/SoundKeys.h"
#include "state/SaveData.h"

namespace ff {

namespace {

// Coin k: the carried flag, the slot-filled flag and the object shown in slot k.
struct CoinSlot {
  bool SaveData::*carried;
  bool SaveData::*filled;
  GameObject* CoinBox::*shown;
};
constexpr std::array<CoinSlot, 3> kCoinSlots{{
    {&SaveData::item_Coin0, &SaveData::C_CoinBox0, &CoinBox::coin0},
    {&SaveData::item_Coin1, &SaveData::C_CoinBox1, &CoinBox::coin1},
    {&SaveData::item_Coin2, &SaveData::C_CoinBox2, &CoinBox::coin2},
}};

const Vec3 kOpenedLidPosition{0.0f, -0.078f, 0.334f};
const Vec3 kOpenedLidEuler{36.63f, 0.0f, 0.0f};

void activate(GameObject* object) {
  if (object != nullptr) object->setActive(true);
}

bool allSlotsFilled(const SaveData& save) {
  for (const CoinSlot& slot : kCoinSlots)
    if (!(save.*slot.filled)) return false;
  return true;
}

}  // namespace

void CoinBox::awake() {
  const SaveData& save = SaveData::Instance();
  for (const CoinSlot& slot : kCoinSlots)
    if (save.*slot.filled) activate(this->*slot.shown);
}

void CoinBox::SetCoin() {
  if (!devices::showing(subcamera)) return;
  SaveData& save = SaveData::Instance();
  const int selected = requiredSlot();
  const CoinSlot* picked = nullptr;
  // One tap takes the first carried coin in table order: with coins 1 and 2 carried, it places
  // coin 1. The slot is deselected afterwards, so it has to be selected again for coin 2.
  if (devices::slotSelected(selected)) {
    for (const CoinSlot& slot : kCoinSlots) {
      if (save.*slot.carried) {
        picked = &slot;
        break;
      }
    }
  }
  if (picked != nullptr) {
    audio().playSE(sound::PButton, 1, 0, 1);
    save.*picked->carried = false;
    devices::clearSlot(selected);
    activate(this->*picked->shown);
    save.*picked->filled = true;
    save.Save();
    devices::refreshInventory();
  } else if (!allSlotsFilled(save)) {
    devices::shake(&gameObject());
  }
  // Tested after the coin is placed, so the tap that fills the last slot also completes the box.
  // C_CoinBox keeps later taps from playing the clear sound again.
  if (allSlotsFilled(save) && !save.C_CoinBox) {
    audio().playSE(sound::clear, 1, 0, 1);
    save.C_CoinBox = true;
    save.Save();
  }
}

void CoinBox::Open() {
  if (!devices::showing(subcamera) || !SaveData::Instance().C_CoinBox || Opened) return;
  audio().playSE(sound::putting1, 1, 0, 1);
  Opened = true;
  if (lidTransform != nullptr) {
    lidTransform->setLocalPosition(kOpenedLidPosition);
    lidTransform->setLocalEulerAngles(kOpenedLidEuler);
  }
}

}  // namespace ff
