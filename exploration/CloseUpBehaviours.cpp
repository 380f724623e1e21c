#include "app/game/RegisterBehaviours.h"
#include "platform/Registry.h"

namespace ff {

// The deeper close-ups, elevator, scene helpers, curved text: each class with its scene fields and its operations, in one table.
void registerCloseUpBehaviours(Registry& /*registry*/) {}

}  // namespace ff
