#pragma once

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace ff {

class GameObject;

// A physical button's pressed look, and the refusal shake every puzzle shows for a tap it does not take.
class ButtonDown : public Behaviour {
 public:
  GameObject* button = nullptr;        // the object that moves
  float x = 0.0f, y = 0.0f, z = 0.0f;  // the pressed local position (absolute, not an offset)
  GameObject* myTransform = nullptr;   // the moving object's transform, taken at each press
  Vec3 pos{0.0f};                      // the last position moved to
  Vec3 upos{0.0f};                     // the rest position, saved at each press

  static constexpr double kShakeSeconds = 0.05;

  void Down();
  void Up();
  // Refusal shake with a high click.
  void Shake();
  // Refusal shake with a lower click.
  void Shake2();
  // Back to rest after a shake.
  void ShakeUp();

 private:
  void shakeWithPitch(float pitch);
  void returnToRest();
  bool away_ = false;  // pressed or shaken and not yet back at rest
};

}  // namespace ff
