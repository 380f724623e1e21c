/*
 * Supplies the kBoxFormCDial settings to PaletteDial, which carries the dial's behaviour.
 */
#include "puzzles/BoxFormCDial.h"

namespace ff {

BoxFormCDial::BoxFormCDial() : PaletteDial(dial_locks::kBoxFormCDial) {}

}  // namespace ff
