/*
 * Configures ColourBoxPanel with the kBoxFormCPanel2 lock and the kIronLid lid.
 */
#include "puzzles/BoxFormCPanel2.h"

namespace ff {

BoxFormCPanel2::BoxFormCPanel2() : ColourBoxPanel(dial_locks::kBoxFormCPanel2, kIronLid) {}

}  // namespace ff
