/*
 * Converts window and finger positions to drawable pixels and queues them as one pointer in the
 * engine's input. The press that gets through sets a flag, and moves and releases are passed on
 * while it is set, so a press kept back by an ad brings no stray release, and an ad opening in
 * mid-press does not swallow the release.
 */
#include "app/frontend/PointerRouter.h"

#include <algorithm>

#include "platform/Input.h"

namespace ff {

void PointerRouter::setSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
  // At least 1, so that fromWindow does not divide by zero.
  windowWidth_ = std::max(1, windowWidth);
  windowHeight_ = std::max(1, windowHeight);
  drawableWidth_ = std::max(1, drawableWidth);
  drawableHeight_ = std::max(1, drawableHeight);
}

Vec2 PointerRouter::fromWindow(float windowX, float windowY) const {
  const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
  const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
  // y is flipped: a 400x800 window on an 800x1600 drawable maps (100, 200) to (200, 1200).
  return {windowX * sx, static_cast<float>(drawableHeight_) - windowY * sy};
}

Vec2 PointerRouter::fromFinger(float x, float y) const {
  return {x * static_cast<float>(drawableWidth_), (1.0f - y) * static_cast<float>(drawableHeight_)};
}

void PointerRouter::fingerDown(std::int64_t finger, float x, float y) {
  if (fingerDown_) return;  // a second finger is not the primary pointer
  fingerDown_ = true;
  finger_ = finger;
  press(fromFinger(x, y));
}

void PointerRouter::fingerMove(std::int64_t finger, float x, float y) {
  if (fingerDown_ && finger == finger_) move(fromFinger(x, y));
}

void PointerRouter::fingerUp(std::int64_t finger, float x, float y) {
  if (!fingerDown_ || finger != finger_) return;
  fingerDown_ = false;
  release(fromFinger(x, y));
}

void PointerRouter::backKey() {
  if (!adCoversScreen_()) input_.queueKeyDown(Key::Escape);
}

void PointerRouter::press(Vec2 screen) {
  // A mouse press while a finger's press is in progress, or the reverse, is dropped until a
  // release.
  if (pressForwarded_) return;
  if (adCoversScreen_()) {
    if (onCoveredPress_) onCoveredPress_(screen);
    return;
  }
  input_.queuePointerDown(screen);
  pressForwarded_ = true;
}

void PointerRouter::release(Vec2 screen) {
  if (!pressForwarded_) return;
  input_.queuePointerUp(screen);
  pressForwarded_ = false;
}

void PointerRouter::move(Vec2 screen) {
  if (pressForwarded_) input_.queuePointerMove(screen);
}

}  // namespace ff
