/*
 * Supplies the kBoxFormNDial1 settings to DigitDial, which carries the dial's behaviour.
 */
#include "puzzles/BoxFormNDial1.h"

namespace ff {

BoxFormNDial1::BoxFormNDial1() : DigitDial(dial_locks::kBoxFormNDial1) {}

}  // namespace ff
