#pragma once

namespace ff {
class Registry;

// Registers the order and sequence puzzles, coin slots, chests and devices.
void registerDeviceBehaviours(Registry& registry);
}  // namespace ff
