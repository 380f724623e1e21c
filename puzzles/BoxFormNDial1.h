#pragma once

#include "puzzles/DialLock.h"

namespace ff {

// A dial of the number lock under the black light.
class BoxFormNDial1 : public DigitDial {
 public:
  BoxFormNDial1();
};

}  // namespace ff
