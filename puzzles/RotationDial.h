#pragma once

#include "puzzles/DialLock.h"

namespace ff {

class RotationPanel;

// A clock-hand dial: `rot` runs 1, 3, 5, 7, 9, 11 and the hand points at 30° × rot.
class RotationDial : public LockDial {
 public:
  int rot = 1;
  GameObject* rotObject = nullptr;
  ff::Collider* boxCollider = nullptr;
  RotationPanel* panel = nullptr;
  int ans = 0;  // this dial's answer, to show a solved lock after a scene load

  int dialValue() const { return rot; }
  ff::Collider* tapCollider() const override { return boxCollider; }
  void Rot();
  void awake() override;

  // The hand's local Euler angles for a value of `rot`.
  static Vec3 handAngles(int value);
};

}  // namespace ff
