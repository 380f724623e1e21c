/*
 * Configures LatchingPanel with the kBoxFormPPanel entry, adding no behaviour itself.
 */
#include "puzzles/BoxFormPPanel.h"

namespace ff {

BoxFormPPanel::BoxFormPPanel() : LatchingPanel(push_boxes::kBoxFormPPanel) {}

}  // namespace ff
