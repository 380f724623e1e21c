#pragma once

namespace ff {
class Registry;

// Registers the deeper close-ups, elevator, scene helpers and curved text.
void registerCloseUpBehaviours(Registry& registry);
}  // namespace ff
