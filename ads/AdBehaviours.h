#pragma once

namespace ff {
class Registry;

// Registers the advertising start-up, banner, interstitial and rewarded unlocks.
void registerAdBehaviours(Registry& registry);
}  // namespace ff
