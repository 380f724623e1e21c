#pragma once

#include "puzzles/KeyContainer.h"

namespace ff {

// The locked box that opens with the key from inventory slot 3.
class DefaultBox : public KeyContainer {
 public:
  void ClearOpen();
};

}  // namespace ff
