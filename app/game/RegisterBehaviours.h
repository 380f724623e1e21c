#pragma once

namespace ff {
class Registry;

// Every behaviour class of the game, registered by name so that scene files can create them.
// Each area keeps its own table, in one file, next to its classes.
void registerGameBehaviours(Registry& registry);

void registerShellBehaviours(
    Registry& registry);  // title, fades and scene changes, hub and screen fit, sound and volume
void registerRoomViewBehaviours(Registry& registry);  // room view camera and first-level close-up dispatch
void registerCloseUpBehaviours(Registry& registry);  // deeper close-ups, elevator, scene helpers, curved text
void registerInventoryBehaviours(Registry& registry);  // inventory bar, item close-up and room restore
void registerLockBehaviours(Registry& registry);       // dial locks and push-button panels
void registerDeviceBehaviours(
    Registry& registry);  // order and sequence puzzles, coin slots, chests and devices
void registerHintBehaviours(Registry& registry);  // hint and answer viewers
void registerAdBehaviours(
    Registry& registry);  // advertising start-up, banner, interstitial and rewarded unlocks
}  // namespace ff
