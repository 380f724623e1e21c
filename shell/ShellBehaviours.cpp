#include "app/game/RegisterBehaviours.h"
#include "platform/Registry.h"

namespace ff {

// The title, fades and scene changes, hub and screen fit, sound and volume: each class with its scene fields and its operations, in one table.
void registerShellBehaviours(Registry& /*registry*/) {}

}  // namespace ff
