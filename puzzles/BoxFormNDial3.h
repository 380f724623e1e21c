#pragma once

#include "puzzles/DialLock.h"

namespace ff {

// A dial of the number lock with the shutter.
class BoxFormNDial3 : public DigitDial {
 public:
  BoxFormNDial3();
};

}  // namespace ff
