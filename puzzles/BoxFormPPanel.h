#pragma once

#include "puzzles/PushButtonLock.h"

namespace ff {

// The push-button box of the key-card hint arrow; its iron lid opens on the next tap once solved.
class BoxFormPPanel : public LatchingPanel {
 public:
  BoxFormPPanel();
};

}  // namespace ff
