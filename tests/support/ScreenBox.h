#pragma once

#include <algorithm>
#include <optional>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace ff::test {

// The screen rectangle that a box (its centre and size in the object's own space, as a box collider
// gives them) covers in a camera's view; nullopt when a corner lies behind the camera.
inline std::optional<Rect> screenRectOfBox(const Camera& camera, const GameObject& object, Vec3 center,
                                           Vec3 size) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 local =
        center +
        size * 0.5f * Vec3(corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f);
    const auto p = camera.worldToScreenPoint(object.transformPoint(local));
    if (!p) return std::nullopt;
    x0 = std::min(x0, p->x), x1 = std::max(x1, p->x), y0 = std::min(y0, p->y), y1 = std::max(y1, p->y);
  }
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace ff::test
