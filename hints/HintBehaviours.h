#pragma once

namespace ff {
class Registry;

// Registers the hint and answer viewers.
void registerHintBehaviours(Registry& registry);
}  // namespace ff
