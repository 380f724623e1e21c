#pragma once

#include <cstdint>
#include <optional>

#include "platform/Math.h"

namespace ff {

class World;
class Collider;
class GameObject;

struct RaycastHit {
  Collider* collider = nullptr;
  float distance = 0.0f;
  Vec3 point{0.0f};
  GameObject& gameObject() const;
};

// The game casts tap rays against layers 0 and 8 only.
inline constexpr std::uint32_t kTapLayerMask = 257;
inline constexpr float kTapRayLength = 10000.0f;

class Physics {
 public:
  explicit Physics(World& world) : world_(world) {}
  // The nearest hit among enabled colliders on effectively active objects whose layer is in the mask.
  std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) const;

 private:
  World& world_;
};

}  // namespace ff
