#pragma once

namespace ff {
class Registry;

// Registers the title, fades and scene changes, hub and screen fit, sound and volume.
void registerShellBehaviours(Registry& registry);
}  // namespace ff
