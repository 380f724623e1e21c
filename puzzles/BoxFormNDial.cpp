/*
 * Supplies the kBoxFormNDial settings to DigitDial, which carries the dial's behaviour.
 */
#include "puzzles/BoxFormNDial.h"

namespace ff {

BoxFormNDial::BoxFormNDial() : DigitDial(dial_locks::kBoxFormNDial) {}

}  // namespace ff
