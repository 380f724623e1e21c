#include "app/game/RegisterBehaviours.h"
#include "platform/Registry.h"

namespace ff {

// The inventory bar, item close-up and room restore: each class with its scene fields and its operations, in one table.
void registerInventoryBehaviours(Registry& /*registry*/) {}

}  // namespace ff
