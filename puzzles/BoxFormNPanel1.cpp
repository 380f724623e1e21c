/*
 * Hands each lid tap to tapLid, together with the solved state and Opened.
 */
#include "puzzles/BoxFormNPanel1.h"

namespace ff {

BoxFormNPanel1::BoxFormNPanel1() : DigitLockPanel(dial_locks::kBoxFormNPanel1) {}

void BoxFormNPanel1::Open() {
  tapLid(*this, kIronLid, subcamera, lidTransform, solved(), Opened);
}

}  // namespace ff
