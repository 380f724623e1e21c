/*
 * Fits world boxes around placed local boxes and rejects a box whose furthest corner along a
 * plane's normal still lies behind that plane.
 */
#include "app/frontend/Frustum.h"

#include <cmath>

namespace ff {

WorldBox transformBounds(const Mat4& m, const Vec3& localMin, const Vec3& localMax) {
  const Vec3 centre = (localMin + localMax) * 0.5f;
  const Vec3 half = (localMax - localMin) * 0.5f;
  const Vec3 c = Vec3(m * Vec4(centre, 1.0f));
  Vec3 extent{0.0f};
  // Absolute values let each half edge only widen the box: half sizes of 1 turned 45 degrees about
  // y give 1.41 in x and z.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) extent[row] += std::abs(m[col][row]) * half[col];
  return {c - extent, c + extent};
}

Frustum::Frustum(const Mat4& vp) {
  const auto row = [&](int r) { return Vec4(vp[0][r], vp[1][r], vp[2][r], vp[3][r]); };
  const Vec4 w = row(3);
  for (int axis = 0; axis < 3; ++axis) {
    planes_[static_cast<std::size_t>(axis * 2)] = w + row(axis);
    planes_[static_cast<std::size_t>(axis * 2 + 1)] = w - row(axis);
  }
}

bool Frustum::sees(const WorldBox& box) const {
  for (const Vec4& p : planes_) {
    // The corner of the box furthest along the plane's normal.
    const Vec3 far{p.x >= 0 ? box.max.x : box.min.x, p.y >= 0 ? box.max.y : box.min.y,
                   p.z >= 0 ? box.max.z : box.min.z};
    // Only the sign counts, so the planes need no normalising; a box just touching one is seen.
    if (p.x * far.x + p.y * far.y + p.z * far.z + p.w < 0) return false;
  }
  return true;
}

}  // namespace ff
