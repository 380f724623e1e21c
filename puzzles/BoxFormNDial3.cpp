/*
 * Supplies the kBoxFormNDial3 settings to DigitDial, which carries the dial's behaviour.
 */
#include "puzzles/BoxFormNDial3.h"

namespace ff {

BoxFormNDial3::BoxFormNDial3() : DigitDial(dial_locks::kBoxFormNDial3) {}

}  // namespace ff
