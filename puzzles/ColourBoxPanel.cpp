/*
 * Checks the colour row and passes lid taps to tapLid with the solved state.
 */
#include "puzzles/ColourBoxPanel.h"

namespace ff {

bool ColourBoxPanel::CheckClearC() {
  return rowShowsAnswer(colorDials, correctAnswer);
}

void ColourBoxPanel::Open() {
  tapLid(*this, lid_, subcamera, lidTransform, solved(), Opened);
}

}  // namespace ff
