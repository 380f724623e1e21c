/*
 * Ties each release to the level that was showing at its press and sorts accepted ones into world
 * and control taps.
 */
#include "exploration/LevelTap.h"

#include "platform/EventSystem.h"
#include "platform/Input.h"

namespace ff {

LevelTap::Release LevelTap::take(const Input& input, const EventSystem& events, bool showing,
                                 bool overlayOpen) {
  // Recorded before the early returns, so hidden levels track presses too.
  if (input.pointerDown()) pressedWhileShowing_ = showing;
  if (!showing || overlayOpen) return Release::None;
  if (!input.pointerUp() || !pressedWhileShowing_) return Release::None;
  pressedWhileShowing_ = false;
  return events.releaseIsWorldTap() ? Release::WorldTap : Release::Control;
}

}  // namespace ff
