#pragma once

#include "puzzles/DialLock.h"

namespace ff {

// A dial of the four-colour lock.
class BoxFormCDial2 : public PaletteDial {
 public:
  BoxFormCDial2();
};

}  // namespace ff
