#include "app/game/RegisterBehaviours.h"

namespace ff {
void registerGameBehaviours(Registry& /*registry*/) {}
}  // namespace ff
