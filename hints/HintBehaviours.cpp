#include "app/game/RegisterBehaviours.h"
#include "platform/Registry.h"

namespace ff {

// The hint and answer viewers: each class with its scene fields and its operations, in one table.
void registerHintBehaviours(Registry& /*registry*/) {}

}  // namespace ff
