/*
 * Swaps A for B and back only while the close-up is active in the hierarchy; an unset subCamera
 * counts as not showing, so neither swap happens. start caches the colliders that update then
 * switches.
 */
#include "exploration/SwitchObject.h"

#include "platform/Collider.h"
#include "platform/GameObject.h"

namespace ff {

namespace {

bool showing(const GameObject* closeUp) {
  return closeUp != nullptr && closeUp->activeInHierarchy();
}

void setCollider(Collider* collider, bool on) {
  if (collider != nullptr) collider->setEnabled(on);
}

}  // namespace

void SwitchObject::start() {
  colliderA = A != nullptr ? A->getComponent<Collider>() : nullptr;
  colliderB = B != nullptr ? B->getComponent<Collider>() : nullptr;
}

void SwitchObject::update() {
  // Without colliderOff, this class leaves the colliders' enabled state alone.
  if (!colliderOff) return;
  const bool on = showing(subCamera);
  setCollider(colliderA, on);
  setCollider(colliderB, on);
}

void SwitchObject::AtoB() {
  if (!showing(subCamera)) return;
  if (A != nullptr) A->setActive(false);
  if (B != nullptr) B->setActive(true);
}

void SwitchObject::BtoA() {
  if (!showing(subCamera)) return;
  if (B != nullptr) B->setActive(false);
  if (A != nullptr) A->setActive(true);
}

}  // namespace ff
