/*
 * Tests rays against box, sphere, capsule and mesh colliders and gives their bounds and centres.
 * Each ray test moves the world ray into the object's local space, finds the nearest crossing with
 * the shape there, and returns its distance only if it lies between zero and the caller's limit.
 * The local bounds are built from the same fields as the ray tests, and the world centres go back
 * through the object's transform.
 */
#include "platform/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/GameObject.h"
#include "platform/Mesh.h"

namespace ff {
namespace {

// The ray in the object's local space. The direction is not renormalised, so a distance t along the
// local ray is the same world distance along the world ray.
struct LocalRay {
  Vec3 origin;
  Vec3 direction;
};

LocalRay toLocal(const GameObject& object, const Ray& ray) {
  const Mat4& m = object.worldToLocal();
  // With w = 1 the origin takes the matrix's translation; with w = 0 the direction takes only
  // rotation and scale.
  return {Vec3(m * Vec4(ray.origin, 1.0f)), Vec3(m * Vec4(ray.direction, 0.0f))};
}

std::optional<float> accept(float t, float maxDistance) {
  if (t >= 0.0f && t <= maxDistance) return t;
  return std::nullopt;
}

// Smallest non-negative root of a t² + b t + c = 0.
std::optional<float> smallestRoot(float a, float b, float c) {
  // Here a is a squared direction length, near zero for a capsule's side when the ray runs along
  // its axis; the division below would then blow up. Such a ray can still meet the caps.
  if (std::abs(a) < 1e-12f) return std::nullopt;
  const float disc = b * b - 4.0f * a * c;
  if (disc < 0.0f) return std::nullopt;
  const float s = std::sqrt(disc);
  // As a is positive, t0 is the nearer root. A ray from (0, 0, -5) along +Z at a unit sphere gives
  // a = 1, b = -10, c = 24, so t0 = (10 - 2) / 2 = 4.
  const float t0 = (-b - s) / (2.0f * a);
  const float t1 = (-b + s) / (2.0f * a);
  if (t0 >= 0.0f) return t0;
  if (t1 >= 0.0f && c > 0.0f) return t1;  // c <= 0: the origin is inside; inside hits do not count
  return std::nullopt;
}

std::optional<float> raySphere(const LocalRay& r, Vec3 center, float radius) {
  const Vec3 oc = r.origin - center;
  return smallestRoot(glm::dot(r.direction, r.direction), 2.0f * glm::dot(oc, r.direction),
                      glm::dot(oc, oc) - radius * radius);
}

}  // namespace

// Narrows the line's range one axis at a time to the stretch inside all three slabs; the result
// may be negative, behind the origin. From (0, 0, -5) along +Z through a box from -1 to 1, x and y
// leave the range open and z gives 4 to 6.
std::optional<std::pair<float, float>> lineThroughBox(Vec3 origin, Vec3 direction, Vec3 lo, Vec3 hi) {
  float tMin = -std::numeric_limits<float>::infinity();
  float tMax = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float o = origin[axis];
    const float d = direction[axis];
    // Parallel to this pair of faces: the line is between them for its whole length or never, and
    // dividing by d would be meaningless.
    if (std::abs(d) < 1e-12f) {
      if (o < lo[axis] || o > hi[axis]) return std::nullopt;
      continue;
    }
    float t1 = (lo[axis] - o) / d;
    float t2 = (hi[axis] - o) / d;
    if (t1 > t2) std::swap(t1, t2);
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return std::nullopt;
  }
  return std::pair{tMin, tMax};
}

std::optional<float> BoxCollider::raycast(const Ray& worldRay, float maxDistance) const {
  const LocalRay r = toLocal(gameObject(), worldRay);
  const auto inside = lineThroughBox(r.origin, r.direction, center - size * 0.5f, center + size * 0.5f);
  // An origin inside the box has a negative entry distance, which accept turns down, so the box is
  // not hit from within.
  return inside ? accept(inside->first, maxDistance) : std::nullopt;
}

Bounds BoxCollider::localBounds() const {
  const Vec3 half = glm::abs(size) * 0.5f;
  return {center - half, center + half};
}

Vec3 BoxCollider::worldCenter() const {
  return gameObject().transformPoint(center);
}

std::optional<float> SphereCollider::raycast(const Ray& worldRay, float maxDistance) const {
  const auto t = raySphere(toLocal(gameObject(), worldRay), center, radius);
  return t ? accept(*t, maxDistance) : std::nullopt;
}

Bounds SphereCollider::localBounds() const {
  const Vec3 half{std::abs(radius)};
  return {center - half, center + half};
}

Vec3 SphereCollider::worldCenter() const {
  return gameObject().transformPoint(center);
}

std::optional<float> CapsuleCollider::raycast(const Ray& worldRay, float maxDistance) const {
  const LocalRay r = toLocal(gameObject(), worldRay);
  Vec3 axis{0.0f};
  axis[std::clamp(direction, 0, 2)] = 1.0f;
  // Half the distance between the cap centres: height 2 and radius 0.5 give 0.5. A height below
  // twice the radius gives 0, which leaves a sphere.
  const float half = std::max(0.0f, height * 0.5f - radius);
  const Vec3 a = center - axis * half;
  const Vec3 b = center + axis * half;

  std::optional<float> best;
  auto keep = [&](std::optional<float> t) {
    if (t && (!best || *t < *best)) best = t;
  };
  // The side: an infinite cylinder about the axis, limited to the segment between the caps.
  const Vec3 oc = r.origin - a;
  // Removing the part along the axis turns the cylinder test into a circle test in the plane
  // across it.
  const Vec3 dPerp = r.direction - axis * glm::dot(r.direction, axis);
  const Vec3 oPerp = oc - axis * glm::dot(oc, axis);
  if (auto t = smallestRoot(glm::dot(dPerp, dPerp), 2.0f * glm::dot(oPerp, dPerp),
                            glm::dot(oPerp, oPerp) - radius * radius)) {
    const float along = glm::dot(oc + r.direction * *t, axis);
    // An entry beyond either end is dropped, since there the ray can only reach the capsule
    // through a cap.
    if (along >= 0.0f && along <= 2.0f * half) keep(t);
  }
  keep(raySphere(r, a, radius));
  keep(raySphere(r, b, radius));
  return best ? accept(*best, maxDistance) : std::nullopt;
}

Bounds CapsuleCollider::localBounds() const {
  // The ray test's shape: the caps' spheres at either end of the axis segment, and the side between.
  Vec3 half{std::abs(radius)};
  half[std::clamp(direction, 0, 2)] += std::max(0.0f, height * 0.5f - radius);
  return {center - half, center + half};
}

Vec3 CapsuleCollider::worldCenter() const {
  return gameObject().transformPoint(center);
}

// The collider's own mesh comes first, then the one drawn by the object's renderer; null when
// neither exists, which callers must check.
const Mesh* MeshCollider::shape() const {
  if (mesh) return mesh.get();
  if (const auto* renderer = gameObject().getComponent<MeshRenderer>()) return renderer->mesh.get();
  return nullptr;
}

std::optional<float> MeshCollider::raycast(const Ray& worldRay, float maxDistance) const {
  const Mesh* m = shape();
  if (m == nullptr) return std::nullopt;
  const LocalRay r = toLocal(gameObject(), worldRay);
  std::optional<float> best;
  for (const auto& part : m->parts) {
    // Three indices make a triangle; one or two left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < part.size(); i += 3) {
      // Möller–Trumbore, both faces.
      const Vec3& v0 = m->vertices[part[i]];
      const Vec3 e1 = m->vertices[part[i + 1]] - v0;
      const Vec3 e2 = m->vertices[part[i + 2]] - v0;
      const Vec3 p = glm::cross(r.direction, e2);
      const float det = glm::dot(e1, p);
      // The ray runs parallel to the triangle's plane, or the triangle has no area.
      if (std::abs(det) < 1e-12f) continue;
      const float inv = 1.0f / det;
      const Vec3 s = r.origin - v0;
      const float u = glm::dot(s, p) * inv;
      // u and v are the hit's weights towards the second and third corners; it is inside while
      // both are at least 0 and their sum is at most 1.
      if (u < 0.0f || u > 1.0f) continue;
      const Vec3 q = glm::cross(s, e1);
      const float v = glm::dot(r.direction, q) * inv;
      if (v < 0.0f || u + v > 1.0f) continue;
      const float t = glm::dot(e2, q) * inv;
      if (t >= 0.0f && t <= maxDistance && (!best || t < *best)) best = t;
    }
  }
  return best;
}

Bounds MeshCollider::localBounds() const {
  const Mesh* m = shape();
  Bounds b;
  if (m == nullptr) return b;
  for (const auto& part : m->parts)
    for (const std::uint32_t index : part) {
      if (index >= m->vertices.size()) continue;
      const Vec3& v = m->vertices[index];
      // The first vertex seeds the box, so that the origin is not drawn into it by default.
      if (b.empty()) {
        b = {v, v};
        continue;
      }
      b.lo = glm::min(b.lo, v);
      b.hi = glm::max(b.hi, v);
    }
  return b;
}

Vec3 MeshCollider::worldCenter() const {
  const Mesh* m = shape();
  return gameObject().transformPoint(m ? m->boundsCenter() : Vec3{0.0f});
}

}  // namespace ff
