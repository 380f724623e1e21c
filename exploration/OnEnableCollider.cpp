/*
 * Switches two collider lists in opposite directions as the carrier is enabled and disabled; a
 * collider in both follows OnOff, applied last.
 */
#include "exploration/OnEnableCollider.h"

#include "platform/Collider.h"

namespace ff {

namespace {

void setAll(const std::vector<Collider*>& colliders, bool on) {
  for (Collider* collider : colliders)
    if (collider != nullptr) collider->setEnabled(on);
}

}  // namespace

void OnEnableCollider::onEnable() {
  setAll(OnOn, true);
  setAll(OnOff, false);
}

void OnEnableCollider::onDisable() {
  setAll(OnOn, false);
  setAll(OnOff, true);
}

}  // namespace ff
