/*
 * Supplies the kBoxFormCDial2 settings to PaletteDial, which carries the dial's behaviour.
 */
#include "puzzles/BoxFormCDial2.h"

namespace ff {

BoxFormCDial2::BoxFormCDial2() : PaletteDial(dial_locks::kBoxFormCDial2) {}

}  // namespace ff
