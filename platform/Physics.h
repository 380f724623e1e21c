#pragma once

#include <cstdint>
#include <optional>
#include <vector>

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
  // Below this many colliders a cast tests each one; from it on, casts go through a bounding volume
  // hierarchy over the colliders' world boxes.
  static constexpr std::size_t kIndexThreshold = 256;

  explicit Physics(World& world) : world_(world) {}
  // The nearest hit among enabled colliders on effectively active objects whose layer is in the mask.
  // Of hits at the same distance, the collider attached last wins.
  std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) const;
  // The same answer found by testing every collider in turn.
  std::optional<RaycastHit> raycastEveryCollider(const Ray& ray, float maxDistance,
                                                 std::uint32_t layerMask) const;
  // Whether the last raycast went through the index.
  bool lastCastIndexed() const { return lastCastIndexed_; }
  // A collider's shape (centre, size, radius, mesh) changed after it took part in a cast.
  void shapesChanged() { ++shapesVersion_; }

 private:
  struct Node {
    Vec3 lo;
    Vec3 hi;
    std::uint32_t first;  // leaf: first entry; inner node: index of the second child (the first follows)
    std::uint32_t count;  // entries of a leaf; 0 for an inner node
  };
  struct Entry {
    Collider* collider;
    std::uint32_t order;  // place in the World's collider list, for the tie rule
    Vec3 lo;
    Vec3 hi;
  };
  struct Layout {
    unsigned long long transforms = 0;
    unsigned long long colliders = 0;
    unsigned long long shapes = 0;
    bool operator==(const Layout&) const = default;
  };

  Layout currentLayout() const;
  void buildIndex() const;
  std::uint32_t buildNode(std::uint32_t first, std::uint32_t count) const;
  std::optional<RaycastHit> raycastIndexed(const Ray& ray, float maxDistance, std::uint32_t layerMask) const;

  World& world_;
  unsigned long long shapesVersion_ = 0;
  // The index is rebuilt only when a cast finds the scene as the previous cast left it: a scene that
  // moves between every pair of casts is cheaper to test collider by collider.
  mutable std::vector<Node> nodes_;
  mutable std::vector<Entry> entries_;
  mutable std::optional<Layout> indexed_;
  mutable std::optional<Layout> lastCast_;
  mutable bool lastCastIndexed_ = false;
};

}  // namespace ff
