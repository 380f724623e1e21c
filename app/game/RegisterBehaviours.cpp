#include "app/game/RegisterBehaviours.h"

#include "platform/ObjectSwitch.h"
#include "platform/Registry.h"

namespace ff {

void registerGameBehaviours(Registry& registry) {
  // A generic helper of the scenes' buttons, shared by every area.
  registry.add<ObjectSwitch>("ObjectSwitch")
      .field("target", &ObjectSwitch::target)
      .op("Show", &ObjectSwitch::Show)
      .op("Hide", &ObjectSwitch::Hide);

  registerShellBehaviours(registry);
  registerRoomViewBehaviours(registry);
  registerCloseUpBehaviours(registry);
  registerInventoryBehaviours(registry);
  registerLockBehaviours(registry);
  registerDeviceBehaviours(registry);
  registerHintBehaviours(registry);
  registerAdBehaviours(registry);
}

}  // namespace ff
