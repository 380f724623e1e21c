/*
 * Uses up the binoculars and raises the shutter once the digit lock is solved. reward updates the
 * save and the item bar first, then starts Open, which leaves the close-up and animates the
 * shutter in the main view. On later loads awake places the shutter at its raised position without
 * the animation.
 */
#include "puzzles/BoxFormNPanel3.h"

#include "inventory/ItemListCameraController.h"
#include "platform/AudioManager.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "platform/Ui.h"
#include "shell/AwakeScript.h"
#include "shell/SoundKeys.h"

namespace ff {

namespace {
constexpr std::size_t kBinocularsSlot = 2;
constexpr float kShutterOpenY = 5.9f;
const Vec3 kShutterOpen{0.0f, kShutterOpenY, -5.3f};
}  // namespace

BoxFormNPanel3::BoxFormNPanel3() : DigitLockPanel(dial_locks::kBoxFormNPanel3) {}

void BoxFormNPanel3::awake() {
  if (SaveData::Instance().C_Number3 && shutter != nullptr) shutter->setLocalPosition(kShutterOpen);
}

void BoxFormNPanel3::reward() {
  SaveData& save = SaveData::Instance();
  save.item_Binoculars = false;
  // The binoculars are used up, so their slot is no longer selected.
  if (auto* bar = ItemListCameraController::instance) {
    bar->itemListBtn[kBinocularsSlot] = false;
    bar->RefreshItemList();
  }
  // Saved before the sequence starts, so leaving during the animation does not bring the
  // binoculars back.
  save.Save();
  setBackInteractable(false);
  startSequence(Open());
}

Routine BoxFormNPanel3::Open() {
  co_await wait(1.0);
  if (subcamera != nullptr) subcamera->setActive(false);
  audio().playSE(sound::PButton, 1, 0, 1.3f);
  AwakeScript* hub = AwakeScript::instance;
  if (hub != nullptr && hub->maincamera != nullptr) hub->maincamera->setActive(true);
  co_await wait(0.5);
  // Axis 1 is y, so the tween ends at the height that awake restores. It starts about 1.5 seconds
  // after the solve and ends at about 3.5; the rumble begins fading at about 3.25.
  if (shutter != nullptr) tweens().moveLocalAxis(*shutter, 1, kShutterOpenY, 2.0f).setEase(Ease::Linear);
  const SoundId rumble = audio().playSE(sound::ClockTowerCut, 0.2f, 0, 2.2f);
  co_await wait(1.75);
  audio().fadeOutSE(rumble, 0.3f);
  hub = AwakeScript::instance;  // the scene may have changed while waiting
  if (hub != nullptr) {
    if (hub->leftButton != nullptr) hub->leftButton->interactable = true;
    if (hub->rightButton != nullptr) hub->rightButton->interactable = true;
  }
}

}  // namespace ff
