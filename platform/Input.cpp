/*
 * Buffers pointer and key events in a ring and replays them frame by frame, stopping before a
 * second press or release.
 */
#include "platform/Input.h"

namespace ff {

void Input::push(Event event) {
  if (count_ == kCapacity) return;  // a flood of events within one frame: the oldest are kept
  // With head_ at 60 and 10 events waiting, the next goes to slot 70 % 64 = 6.
  queue_[(head_ + count_) % kCapacity] = event;
  ++count_;
}

void Input::beginFrame() {
  down_ = false;
  up_ = false;
  keyDown_.fill(false);
  bool tookEdge = false;
  while (count_ > 0) {
    const Event& e = queue_[head_];
    const bool isEdge = e.kind == EventKind::Down || e.kind == EventKind::Up;
    // Events behind a second edge wait too, which keeps their order: Down, Move, Up gives Down and
    // Move now and Up next frame.
    if (isEdge && tookEdge) break;
    switch (e.kind) {
      case EventKind::Down:
        down_ = true;
        held_ = true;
        position_ = e.position;
        break;
      case EventKind::Up:
        up_ = true;
        held_ = false;
        position_ = e.position;
        break;
      case EventKind::Move:
        position_ = e.position;
        break;
      case EventKind::KeyDown:
        keyDown_[static_cast<std::size_t>(e.key)] = true;
        break;
    }
    tookEdge = tookEdge || isEdge;
    head_ = (head_ + 1) % kCapacity;
    --count_;
  }
}

}  // namespace ff
