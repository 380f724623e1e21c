#pragma once

#include "puzzles/PushButtonLock.h"

namespace ff {

// The fourth-floor push-button box; its lid shakes when tapped before the solve.
class BoxFormPPanel4 : public LatchingPanel {
 public:
  BoxFormPPanel4();
};

}  // namespace ff
