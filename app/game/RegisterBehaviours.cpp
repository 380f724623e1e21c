#include "app/game/RegisterBehaviours.h"

#include "platform/ObjectSwitch.h"
#include "platform/Registry.h"

namespace ff {

namespace {
// A generic helper of the scenes' buttons, shared by every area.
void sharedHelpers(Registry& registry) {
  registry.add<ObjectSwitch>("ObjectSwitch")
      .field("target", &ObjectSwitch::target)
      .op("Show", &ObjectSwitch::Show)
      .op("Hide", &ObjectSwitch::Hide);
}
}  // namespace

// Each table runs once per registry, so every test may ask for all of them.
void registerGameBehaviours(Registry& registry) {
  registry.once(&sharedHelpers);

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
