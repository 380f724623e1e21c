#pragma once

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace ff {

class Camera;

// Keeps a camera's vertical field of view fitted to the screen's shape, so that every screen sees at
// least what a 9:16 portrait screen sees with a 100° vertical view: taller screens see more above and
// below, wider ones (landscape phones, square screens, tablets) more at the sides.
class CameraAsp : public Behaviour {
 public:
  Camera* _camera = nullptr;
  bool _isDisable = false;  // fitting off: the camera keeps the base field of view
  Vec2 _baseAspect{9.0f, 16.0f};
  float _baseFieldOfView = 100.0f;

  static constexpr float kDegToRad = 0.017453292f;
  static constexpr float kRadToDeg = 57.29578f;

  void awake() override;
  void update() override;

  static float CalcAspect(float width, float height);
  static float CalcHorizontalFOV(float verticalFOV, float aspect);
  static float CalcVerticalFOV(float horizontalFOV, float aspect);

 private:
  void fit();
};

}  // namespace ff
