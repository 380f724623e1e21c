#pragma once

namespace ff {
class Registry;

// Registers the dial locks and push-button panels.
void registerLockBehaviours(Registry& registry);
}  // namespace ff
