#pragma once

#include "puzzles/CoinBox.h"

namespace ff {

// The coin box that takes coins from inventory slot 2.
class SetCoins : public CoinBox {
 protected:
  int requiredSlot() const override { return 2; }
};

}  // namespace ff
