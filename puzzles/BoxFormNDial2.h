#pragma once

#include "puzzles/DialLock.h"

namespace ff {

// A dial of the number lock with the ice box.
class BoxFormNDial2 : public DigitDial {
 public:
  BoxFormNDial2();
};

}  // namespace ff
