#include "app/game/RegisterBehaviours.h"
#include "platform/Registry.h"

namespace ff {

// The order and sequence puzzles, coin slots, chests and devices: each class with its scene fields and its operations, in one table.
void registerDeviceBehaviours(Registry& /*registry*/) {}

}  // namespace ff
