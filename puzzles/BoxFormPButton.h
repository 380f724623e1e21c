#pragma once

#include "puzzles/PushButtonLock.h"

namespace ff {

// A latching button of the push-button box.
class BoxFormPButton : public LatchingButton {
 public:
  BoxFormPButton();
};

}  // namespace ff
