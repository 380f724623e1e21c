#pragma once

#include <array>
#include <cstddef>

#include "platform/Math.h"

namespace ff {

enum class Key { Escape };

// The primary pointer (first touch or left mouse button) and the keys, as they stand in this frame.
// Front ends and tests queue events; each frame takes at most one press or release, so a press and a
// release queued together land on consecutive frames.
class Input {
 public:
  bool pointerDown() const { return down_; }  // went down this frame
  bool pointerUp() const { return up_; }      // went up this frame
  bool pointerHeld() const { return held_; }
  Vec2 pointerPosition() const { return position_; }  // pixels, origin bottom-left
  bool keyDown(Key key) const { return keyDown_[static_cast<std::size_t>(key)]; }

  void queuePointerDown(Vec2 position) { push({EventKind::Down, position, Key::Escape}); }
  void queuePointerUp(Vec2 position) { push({EventKind::Up, position, Key::Escape}); }
  void queuePointerMove(Vec2 position) { push({EventKind::Move, position, Key::Escape}); }
  void queueKeyDown(Key key) { push({EventKind::KeyDown, position_, key}); }
  bool hasQueuedEvents() const { return count_ > 0; }

  // Called by the World at the start of each frame.
  void beginFrame();

 private:
  enum class EventKind { Down, Up, Move, KeyDown };
  struct Event {
    EventKind kind;
    Vec2 position;
    Key key;
  };
  void push(Event event);

  static constexpr std::size_t kCapacity = 64;
  std::array<Event, kCapacity> queue_{};
  std::size_t head_ = 0;
  std::size_t count_ = 0;
  bool down_ = false, up_ = false, held_ = false;
  Vec2 position_{0.0f};
  std::array<bool, 1> keyDown_{};
};

}  // namespace ff
