#pragma once

#include "puzzles/PushButtonLock.h"

namespace ff {

// A latching button of the nine-button box.
class BoxFormPButton9 : public LatchingButton {
 public:
  BoxFormPButton9();
};

}  // namespace ff
