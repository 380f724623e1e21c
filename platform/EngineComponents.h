#pragma once

namespace ff {
class Registry;

// The engine's own components, each with the fields a scene file gives it: cameras, colliders,
// renderers, 3D labels and the user interface. Every Registry holds them from the start.
void registerEngineComponents(Registry& registry);
}  // namespace ff
