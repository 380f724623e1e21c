#pragma once

// Each area declares its own registration table beside its classes; the game registers them all.
#include "ads/AdBehaviours.h"
#include "exploration/CloseUpBehaviours.h"
#include "exploration/RoomViewBehaviours.h"
#include "hints/HintBehaviours.h"
#include "inventory/InventoryBehaviours.h"
#include "puzzles/DeviceBehaviours.h"
#include "puzzles/LockBehaviours.h"
#include "shell/ShellBehaviours.h"

namespace ff {
class Registry;

// Every behaviour class of the game, registered by name so that scene files can create them.
void registerGameBehaviours(Registry& registry);
}  // namespace ff
