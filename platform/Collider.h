#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "platform/Component.h"
#include "platform/Math.h"

namespace ff {

struct Mesh;

// An axis-aligned box; lo > hi on some axis when it holds nothing.
struct Bounds {
  Vec3 lo{0.0f};
  Vec3 hi{-1.0f};
  bool empty() const { return lo.x > hi.x || lo.y > hi.y || lo.z > hi.z; }
};

// The stretch [near, far] of the line origin + t * direction that lies in the box lo..hi, or nullopt
// when the line misses it. Components of the direction below 1e-12 count as parallel to that axis.
std::optional<std::pair<float, float>> lineThroughBox(Vec3 origin, Vec3 direction, Vec3 lo, Vec3 hi);

// A tap target shape. Only enabled colliders on effectively active objects take part in ray casts.
class Collider : public Component {
 public:
  Collider() : Component(Kind::Collider) {}
  // Distance along the ray to the nearest hit within maxDistance, in world units.
  virtual std::optional<float> raycast(const Ray& worldRay, float maxDistance) const = 0;
  // Centre of the shape in world space (where a scripted tap aims).
  virtual Vec3 worldCenter() const = 0;
  // A box in the object's local space that holds the whole shape, for the ray-cast index. The index
  // follows transforms; a shape changed after the scene is built needs Physics::shapesChanged().
  virtual Bounds localBounds() const = 0;

 protected:
  explicit Collider(OwnsNothing) : Component(Kind::Collider, OwnsNothing{}) {}
};

class BoxCollider final : public Collider {
 public:
  BoxCollider() : Collider(OwnsNothing{}) {}
  Vec3 center{0.0f};
  Vec3 size{1.0f};
  std::optional<float> raycast(const Ray& worldRay, float maxDistance) const override;
  Vec3 worldCenter() const override;
  Bounds localBounds() const override;
};

class SphereCollider final : public Collider {
 public:
  SphereCollider() : Collider(OwnsNothing{}) {}
  Vec3 center{0.0f};
  float radius = 0.5f;
  std::optional<float> raycast(const Ray& worldRay, float maxDistance) const override;
  Vec3 worldCenter() const override;
  Bounds localBounds() const override;
};

// A capsule along one local axis (0 = X, 1 = Y, 2 = Z); height includes both caps.
class CapsuleCollider final : public Collider {
 public:
  CapsuleCollider() : Collider(OwnsNothing{}) {}
  Vec3 center{0.0f};
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;
  std::optional<float> raycast(const Ray& worldRay, float maxDistance) const override;
  Vec3 worldCenter() const override;
  Bounds localBounds() const override;
};

// The triangles of a mesh; by default the mesh of the object's renderer.
class MeshCollider : public Collider {
 public:
  std::shared_ptr<const Mesh> mesh;
  std::optional<float> raycast(const Ray& worldRay, float maxDistance) const override;
  Vec3 worldCenter() const override;
  Bounds localBounds() const override;

 private:
  const Mesh* shape() const;
};

}  // namespace ff
