/*
 * Binds PaletteDial to the kColorDial rules, which make the dial polled.
 */
#include "puzzles/ColorDial.h"

namespace ff {

ColorDial::ColorDial() : PaletteDial(dial_locks::kColorDial) {}

}  // namespace ff
