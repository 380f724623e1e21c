#pragma once

#include <vector>

#include "puzzles/DialLock.h"

namespace ff {

class PositionPanel;

// A slider dial: `button` moves between the three local positions of `vector3`.
class PositionDial : public LockDial {
 public:
  int number = 1;
  GameObject* button = nullptr;
  std::vector<Vec3> vector3;
  PositionPanel* positionPanel = nullptr;

  int dialValue() const { return number; }
  // The tap collider is the box collider of the dial's own object.
  ff::Collider* tapCollider() const override;
  void Move();
  void awake() override;
};

}  // namespace ff
