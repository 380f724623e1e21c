/*
 * Supplies the digit row test that Clear reaches through rowMatches.
 */
#include "puzzles/DigitLockPanel.h"

namespace ff {

bool DigitLockPanel::CheckClearN() {
  return rowShowsAnswer(numberDials, correctAnswer);
}

}  // namespace ff
