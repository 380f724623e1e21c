#pragma once

#include "puzzles/DialLock.h"

namespace ff {

// A dial of the polled number lock: its collider is on only while its close-up shows.
class NumberDial : public DigitDial {
 public:
  NumberDial();
};

}  // namespace ff
