#pragma once

namespace ff {
class Registry;

// Registers the inventory bar, item close-up and room restore.
void registerInventoryBehaviours(Registry& registry);
}  // namespace ff
