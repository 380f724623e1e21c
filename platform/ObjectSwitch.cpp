/*
 * Switches the target object's active flag on or off; an unset target is ignored.
 */
#include "platform/ObjectSwitch.h"

#include "platform/GameObject.h"

namespace ff {

void ObjectSwitch::Show() {
  if (target != nullptr) target->setActive(true);
}

void ObjectSwitch::Hide() {
  if (target != nullptr) target->setActive(false);
}

}  // namespace ff
