/*
 * Solves a polled colour lock: update calls Clear every frame, and the saved flag keeps the reward
 * tween from starting again.
 */
#include "puzzles/ColorPanel.h"

#include "platform/GameObject.h"
#include "platform/Tween.h"

namespace ff {

ColorPanel::ColorPanel() : DialLockPanel(dial_locks::kColorPanel) {}

bool ColorPanel::CheckClearC() {
  return rowShowsAnswer(colorDials, correctAnswer);
}

void ColorPanel::update() {
  Clear();
}

void ColorPanel::reward() {
  tweens().move(gameObject(), {3.0f, 1.25f, 3.0f}, 3.0f);
}

}  // namespace ff
