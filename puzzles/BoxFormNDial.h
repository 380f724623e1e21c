#pragma once

#include "puzzles/DialLock.h"

namespace ff {

// A dial of the number lock at the blockade.
class BoxFormNDial : public DigitDial {
 public:
  BoxFormNDial();
};

}  // namespace ff
