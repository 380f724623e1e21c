/*
 * Switches two object lists in opposite directions as the carrier is enabled and disabled; an
 * object in both follows OnOff, applied last.
 */
#include "exploration/OnEnableObject.h"

#include "platform/GameObject.h"

namespace ff {

namespace {

void setAll(const std::vector<GameObject*>& objects, bool active) {
  for (GameObject* object : objects)
    if (object != nullptr) object->setActive(active);
}

}  // namespace

void OnEnableObject::onEnable() {
  setAll(OnOn, true);
  setAll(OnOff, false);
}

void OnEnableObject::onDisable() {
  setAll(OnOn, false);
  setAll(OnOff, true);
}

}  // namespace ff
