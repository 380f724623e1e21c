/*
 * Closes the item close-up when its back button is pressed. The button pointers are copied from
 * the hub in start(), so that must run before Back2() can switch those buttons on again. The
 * selection itself lives in the bar controller, which Back2() reaches through its shared instance.
 */
#include "inventory/ItemZoomCamera.h"

#include "inventory/ItemListCameraController.h"
#include "platform/AudioManager.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "shell/AwakeScript.h"
#include "shell/SoundKeys.h"

namespace ff {

namespace {

constexpr float kButtonPitch = 1.3f;

void setButtonEnabled(Button* button, bool enabled) {
  if (button != nullptr) button->setEnabled(enabled);
}

}  // namespace

void ItemZoomCamera::start() {
  // Without a hub the three pointers keep their earlier values; Back2() skips null ones.
  if (AwakeScript* hub = AwakeScript::instance) {
    backButton = hub->backButton;
    leftButton = hub->leftButton;
    rightButton = hub->rightButton;
  }
}

void ItemZoomCamera::Back2() {
  audio().playSE(sound::PButton, 1, 0, kButtonPitch);
  if (ItemListCameraController* bar = ItemListCameraController::instance) bar->itemListBtn.fill(false);
  if (itemZoomCamera != nullptr) itemZoomCamera->setActive(false);
  setButtonEnabled(backButton, true);
  setButtonEnabled(leftButton, true);
  setButtonEnabled(rightButton, true);
}

}  // namespace ff
