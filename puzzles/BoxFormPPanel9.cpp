/*
 * Configures LatchingPanel with the kBoxFormPPanel9 entry, adding no behaviour itself.
 */
#include "puzzles/BoxFormPPanel9.h"

namespace ff {

BoxFormPPanel9::BoxFormPPanel9() : LatchingPanel(push_boxes::kBoxFormPPanel9) {}

}  // namespace ff
