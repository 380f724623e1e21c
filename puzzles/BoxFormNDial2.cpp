/*
 * Supplies the kBoxFormNDial2 settings to DigitDial, which carries the dial's behaviour.
 */
#include "puzzles/BoxFormNDial2.h"

namespace ff {

BoxFormNDial2::BoxFormNDial2() : DigitDial(dial_locks::kBoxFormNDial2) {}

}  // namespace ff
