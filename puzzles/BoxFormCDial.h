#pragma once

#include "puzzles/DialLock.h"

namespace ff {

// A dial of the five-colour lock.
class BoxFormCDial : public PaletteDial {
 public:
  BoxFormCDial();
};

}  // namespace ff
