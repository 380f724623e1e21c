#pragma once

#include "puzzles/DialLock.h"

namespace ff {

// A dial of the polled colour lock: it clicks only while its close-up shows, and its collider is on only
// then.
class ColorDial : public PaletteDial {
 public:
  ColorDial();
};

}  // namespace ff
