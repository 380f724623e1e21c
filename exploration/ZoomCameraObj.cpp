/*
 * Switches the view from the room to a close-up: start() takes the shared camera and buttons from
 * the hub, and both zoom calls end in open(), which does the switch.
 */
#include "exploration/ZoomCameraObj.h"

#include "exploration/LevelTap.h"
#include "platform/AudioManager.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "shell/AwakeScript.h"
#include "shell/SoundKeys.h"

namespace ff {

void ZoomCameraObj::start() {
  if (AwakeScript* hub = AwakeScript::instance) {
    maincamera = hub->maincamera;
    leftButton = hub->leftButton;
    rightButton = hub->rightButton;
    backButton = hub->backButton;
  }
  // A close-up left active in the scene would make open() return early, so it starts hidden.
  if (subcamera != nullptr) subcamera->setActive(false);
}

void ZoomCameraObj::Zoom() {
  // The room view is showing only while no close-up is open (a close-up's show may put the room on screen).
  if (maincamera == nullptr || !maincamera->activeInHierarchy() || LevelTap::closeUpOpen(world())) return;
  open();
}

void ZoomCameraObj::Zoom2() {
  open();
}

void ZoomCameraObj::open() {
  // A repeated call stops here, before the sound plays again.
  if (subcamera == nullptr || subcamera->activeInHierarchy()) return;
  audio().playSE(sound::PButton, 0.5f, 0.0f, 0.5f);
  if (maincamera != nullptr) maincamera->setActive(false);
  subcamera->setActive(true);
  // Without a hub these stay null unless set elsewhere, and Zoom2() still opens the close-up.
  if (leftButton != nullptr) leftButton->interactable = false;
  if (rightButton != nullptr) rightButton->interactable = false;
  if (backButton != nullptr) backButton->interactable = true;
}

}  // namespace ff
