/*
 * Converts between screen pixels and world space for a perspective camera and builds its matrices.
 * Both point conversions go through the viewport's pixel rectangle, mapped to -1..1 on each axis.
 * The tangent of half the vertical field of view then scales that range, with aspect widening x.
 */
#include "platform/Camera.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace ff {

Rect Camera::pixelRect() const {
  const Vec2 screen = world().device().screenSize();
  return {viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x,
          viewport.height * screen.y};
}

float Camera::aspect() const {
  const Rect r = pixelRect();
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Ray Camera::screenPointToRay(Vec2 pixel) const {
  const Rect r = pixelRect();
  // With r.x 0 and width 1080, pixel 270 gives 0.25 * 2 - 1 = -0.5.
  const float ndcX = r.width > 0.0f ? (pixel.x - r.x) / r.width * 2.0f - 1.0f : 0.0f;
  const float ndcY = r.height > 0.0f ? (pixel.y - r.y) / r.height * 2.0f - 1.0f : 0.0f;
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  // z is exactly 1, so multiplying by nearClip below lands on the near plane.
  const Vec3 local{ndcX * tanHalf * aspect(), ndcY * tanHalf, 1.0f};
  const Quat rot = gameObject().rotation();
  const Vec3 direction = glm::normalize(rot * local);
  // Start on the near plane, as a finger cannot touch what is closer than that.
  return {gameObject().position() + rot * (local * nearClip), direction};
}

std::optional<Vec3> Camera::worldToScreenPoint(Vec3 worldPoint) const {
  const Vec3 local = glm::inverse(gameObject().rotation()) * (worldPoint - gameObject().position());
  // Dividing by a zero or negative z would blow up or mirror the point.
  if (local.z <= 1e-6f) return std::nullopt;
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  const float ndcX = local.x / (local.z * tanHalf * aspect());
  const float ndcY = local.y / (local.z * tanHalf);
  const Rect r = pixelRect();
  return Vec3{r.x + (ndcX + 1.0f) * 0.5f * r.width, r.y + (ndcY + 1.0f) * 0.5f * r.height, local.z};
}

Mat4 Camera::viewMatrix() const {
  // Built from position and rotation alone; the object's scale does not enter the view.
  const Mat4 camToWorld =
      glm::translate(Mat4{1.0f}, gameObject().position()) * glm::mat4_cast(gameObject().rotation());
  return glm::inverse(camToWorld);
}

Mat4 Camera::projectionMatrix() const {
  // glm's left-handed perspective takes +Z as forward, like the game's camera space.
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClip, farClip);
}

}  // namespace ff
