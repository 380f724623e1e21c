#include "app/game/RegisterBehaviours.h"
#include "platform/Registry.h"

namespace ff {

// The room view camera and first-level close-up dispatch: each class with its scene fields and its operations, in one table.
void registerRoomViewBehaviours(Registry& /*registry*/) {}

}  // namespace ff
