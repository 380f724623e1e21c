#include "app/game/RegisterBehaviours.h"

#include "platform/Registry.h"

namespace ff {

void registerGameBehaviours(Registry& registry) {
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
