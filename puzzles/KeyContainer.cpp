/*
 * Carries out the lid steps of key-locked containers; the derived class decides when to open and
 * when to shake.
 */
#include "puzzles/KeyContainer.h"

#include "platform/AudioManager.h"
#include "platform/GameObject.h"
#include "puzzles/DeviceSupport.h"
#include "shell/SoundKeys.h"

namespace ff {

bool KeyContainer::closeUpShowing() const {
  return devices::showing(subcamera);
}

void KeyContainer::openLid() {
  audio().playSE(sound::putting1, 1, 0, 1);
  Opened = true;
  // Opened is already set, so a container without a lid still counts as opened.
  if (lid == nullptr) return;
  lid->setLocalPosition(Vec3{posX, posY, posZ});
  lid->setLocalEulerAngles(Vec3{rotX, rotY, rotZ});
}

void KeyContainer::shakeLid() {
  devices::shake(lid);
}

}  // namespace ff
