#pragma once

#include <array>

#include "platform/Behaviour.h"

namespace ff {

class GameObject;

// The tablet prop: three pieces on its screen turn in an endless pattern, the clue for the clock
// face. Showing it once records that the clue has been seen.
class Tablet : public Behaviour {
 public:
  std::array<GameObject*, 3> obj{};  // the three rotating pieces
  // Optional: an arrow round each piece's dial, drawn for a right (clockwise) turn; it shows while its
  // piece turns, mirrored for a left turn, so the way of each turn reads at a glance.
  std::array<GameObject*, 3> arc{};

  void awake() override;
  // The endless cycle of turns (9.49 s per cycle after a 0.5 s lead-in).
  Routine O2Hint();
};

}  // namespace ff
