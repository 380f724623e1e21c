#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ff {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;

// The game's space is left-handed, Y up, +Z forward. The rotation formulas are the usual ones, so a
// turn of (0, 90, 0) takes +Z to +X; only the renderer has to mirror Z when it talks to GL.
struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
  Vec3 at(float distance) const { return origin + direction * distance; }
};

// Screen or viewport rectangle: x, y of the lower-left corner, then width and height.
struct Rect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

// Euler angles in degrees, applied Z first, then X, then Y.
Quat eulerToQuat(Vec3 degrees);
// Euler angles in degrees, each in [0, 360).
Vec3 quatToEuler(const Quat& rotation);

// An angle in degrees folded into [0, 360).
float wrap360(float degrees);
// The shortest signed turn from one angle to another, in (-180, 180].
float deltaAngle(float fromDegrees, float toDegrees);

}  // namespace ff
