#pragma once

namespace ff {
class Registry;

// Registers the room view camera and the first-level close-up dispatch.
void registerRoomViewBehaviours(Registry& registry);
}  // namespace ff
