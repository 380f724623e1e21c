#pragma once

#include "puzzles/PushButtonLock.h"

namespace ff {

// The nine-button box; its lid shakes when tapped before the solve.
class BoxFormPPanel9 : public LatchingPanel {
 public:
  BoxFormPPanel9();
};

}  // namespace ff
