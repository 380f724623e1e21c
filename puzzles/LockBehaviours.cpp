#include "app/game/RegisterBehaviours.h"
#include "platform/Registry.h"

namespace ff {

// The dial locks and push-button panels: each class with its scene fields and its operations, in one table.
void registerLockBehaviours(Registry& /*registry*/) {}

}  // namespace ff
