/*
 * Fits the shared DialLockPanel to a row of digit dials, polled from update().
 */
#include "puzzles/NumberPanel.h"

#include "platform/GameObject.h"
#include "platform/Tween.h"

namespace ff {

NumberPanel::NumberPanel() : DialLockPanel(dial_locks::kNumberPanel) {}

bool NumberPanel::CheckClearN() {
  return rowShowsAnswer(numberDials, correctAnswer);
}

void NumberPanel::update() {
  Clear();
}

// The target is a fixed place, not an offset: the panel ends at (0, 1, 3) wherever it started.
void NumberPanel::reward() {
  tweens().move(gameObject(), {0.0f, 1.0f, 3.0f}, 3.0f);
}

}  // namespace ff
