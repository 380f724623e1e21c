/*
 * Configures ColourBoxPanel with the kBoxFormCPanel lock and the kPuttingLid lid.
 */
#include "puzzles/BoxFormCPanel.h"

namespace ff {

BoxFormCPanel::BoxFormCPanel() : ColourBoxPanel(dial_locks::kBoxFormCPanel, kPuttingLid) {}

}  // namespace ff
