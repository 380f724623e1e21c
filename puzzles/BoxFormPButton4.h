#pragma once

#include "puzzles/PushButtonLock.h"

namespace ff {

// A latching button of the fourth-floor push-button box.
class BoxFormPButton4 : public LatchingButton {
 public:
  BoxFormPButton4();
};

}  // namespace ff
