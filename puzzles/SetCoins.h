#pragma once

#include "puzzles/CoinBox.h"

namespace ff {

// The coin box that takes coins from inventory slot 2.
class SetCoins : public CoinBox {
 public:
  static constexpr int kCoinInventorySlot = 2;

 protected:
  int requiredSlot() const override;
};

}  // namespace ff
