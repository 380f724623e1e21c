#pragma once

#include "puzzles/CoinBox.h"

namespace ff {

// The metal coin box: takes coins from the inventory slot set in the scene.
class MetalBoxSetCoins : public CoinBox {
 public:
  int iLBNumber = 0;  // 0 to 4

 protected:
  int requiredSlot() const override;
};

}  // namespace ff
