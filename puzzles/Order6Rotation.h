#pragma once

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace ff {

class GameObject;

// The brief tilt of the picture when one of its corners is tapped.
class Order6Rotation : public Behaviour {
 public:
  GameObject* paint = nullptr;  // the picture that tilts
  float x = 0, y = 0, z = 0;    // the tilted local Euler angles
  GameObject* paintTransform = nullptr;
  Vec3 pos{0.0f};   // the tilt
  Vec3 upos{0.0f};  // the angles to restore

  void Shake();
  void ShakeUp();
};

}  // namespace ff
