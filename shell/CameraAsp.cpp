#include "shell/CameraAsp.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Device.h"

namespace ff {

// Single precision throughout, with the game's own conversion factors, so that every screen gets
// the same field of view to the last digit.
float CameraAsp::CalcAspect(float width, float height) {
  return width / height;
}

float CameraAsp::CalcHorizontalFOV(float verticalFOV, float aspect) {
  return 2.0f * std::atan(std::tan(verticalFOV * 0.5f * kDegToRad) * aspect) * kRadToDeg;
}

float CameraAsp::CalcVerticalFOV(float horizontalFOV, float aspect) {
  return 2.0f * std::atan(std::tan(horizontalFOV * 0.5f * kDegToRad) / aspect) * kRadToDeg;
}

void CameraAsp::awake() {
  fit();
}

void CameraAsp::update() {
  fit();
}

void CameraAsp::fit() {
  if (_camera == nullptr) return;
  if (_isDisable) {
    if (_camera->fieldOfView != _baseFieldOfView) _camera->fieldOfView = _baseFieldOfView;
    return;
  }
  const float baseAspect = CalcAspect(_baseAspect.x, _baseAspect.y);
  const float horizontal = CalcHorizontalFOV(_baseFieldOfView, baseAspect);
  const Vec2 screen = device().screenSize();
  const float screenAspect = CalcAspect(screen.x, screen.y);
  // Never narrower than the reference view: a screen wider than the reference shape keeps the base
  // vertical view and sees more at the sides, so nothing a portrait phone shows leaves the screen.
  _camera->fieldOfView = std::max(_baseFieldOfView, CalcVerticalFOV(horizontal, screenAspect));
}

}  // namespace ff
