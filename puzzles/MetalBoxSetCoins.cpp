/*
 * Hands CoinBox the inventory slot number exactly as the scene set it.
 */
#include "puzzles/MetalBoxSetCoins.h"

namespace ff {

int MetalBoxSetCoins::requiredSlot() const {
  return iLBNumber;
}

}  // namespace ff
