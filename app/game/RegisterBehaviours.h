#pragma once

namespace ff {
class Registry;

// Registers every behaviour class of the game, area by area, so that scene files can create them by name.
void registerGameBehaviours(Registry& registry);
}  // namespace ff
