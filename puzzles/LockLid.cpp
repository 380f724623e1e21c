/*
 * Runs one lid tap through a chain of early returns; the caller owns `opened`, which is set here
 * so that later taps do nothing.
 */
#include "puzzles/LockLid.h"

#include "exploration/ButtonDown.h"
#include "platform/AudioManager.h"
#include "platform/Behaviour.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace ff {

void tapLid(Behaviour& box, const LidRules& rules, GameObject* closeUp, GameObject* lid, bool solved,
            bool& opened) {
  // With no close-up given, the tap goes ahead.
  if (closeUp != nullptr && !closeUp->activeInHierarchy()) return;
  if (!solved) {
    if (!rules.shakeWhenLocked) return;
    if (auto* shaker = box.gameObject().getComponent<ButtonDown>()) shaker->Shake();
    return;
  }
  if (opened) return;
  box.gameObject().world().audio().playSE(rules.openSound, 1, 0, 1);
  // Set before the lid is checked, so a box without a lid still plays its sound only once.
  opened = true;
  if (lid == nullptr) return;
  lid->setLocalPosition(rules.position);
  lid->setLocalEulerAngles(rules.euler);
  if (rules.colliderOff)
    if (auto* collider = lid->getComponent<BoxCollider>()) collider->setEnabled(false);
}

}  // namespace ff
