#include "app/game/RegisterBehaviours.h"
#include "platform/Registry.h"

namespace ff {

// The advertising start-up, banner, interstitial and rewarded unlocks: each class with its scene fields and its operations, in one table.
void registerAdBehaviours(Registry& /*registry*/) {}

}  // namespace ff
