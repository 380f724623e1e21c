#pragma once

#include <array>

#include "platform/Math.h"

namespace ff {

// An axis-aligned box in world space.
struct WorldBox {
  Vec3 min{0.0f}, max{0.0f};
};

// The box around a box of local space placed by `localToWorld`.
WorldBox transformBounds(const Mat4& localToWorld, const Vec3& localMin, const Vec3& localMax);

// What a camera sees: the six planes of a view-projection (clip space -w..w on every axis). A box is
// culled only when it lies wholly outside one plane, so nothing that shows is ever left out.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);
  bool sees(const WorldBox& box) const;

 private:
  std::array<Vec4, 6> planes_;  // inside where dot(plane.xyz, p) + plane.w >= 0
};

}  // namespace ff
