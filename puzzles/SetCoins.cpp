/*
 * Gives the shared coin box the slot number that sets this one apart.
 */
#include "puzzles/SetCoins.h"

namespace ff {

int SetCoins::requiredSlot() const {
  return kCoinInventorySlot;
}

}  // namespace ff
