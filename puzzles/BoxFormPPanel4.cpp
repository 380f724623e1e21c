/*
 * Configures LatchingPanel with the kBoxFormPPanel4 entry, adding no behaviour itself.
 */
#include "puzzles/BoxFormPPanel4.h"

namespace ff {

BoxFormPPanel4::BoxFormPPanel4() : LatchingPanel(push_boxes::kBoxFormPPanel4) {}

}  // namespace ff
