/*
 * Finds the nearest collider that a ray hits, either by asking every collider or by walking a tree
 * of world-space boxes. Physics::raycast chooses: small worlds and worlds that changed since the
 * last cast get the plain scan, and a second cast on the same layout builds the tree, which serves
 * until the layout changes. The tree only narrows down which colliders are asked; the hit itself
 * comes from Collider::raycast on both paths. The casts are const but update the cached tree and
 * the remembered layouts.
 */
#include "platform/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace ff {
namespace {

// A node with this many entries or fewer is not split further.
constexpr std::uint32_t kLeafSize = 4;

// Asked at each cast on both paths and not stored in the tree, which also holds colliders that
// take no rays at present.
bool takesRays(const Collider& collider, std::uint32_t layerMask) {
  const GameObject& object = collider.gameObject();
  if (!collider.enabled() || !object.activeInHierarchy() || object.destroyed()) return false;
  return (layerMask & layerBit(object.layer())) != 0;
}

// Where the ray enters the box, if it does before `limit`. Over the longest ray, a direction
// component too small to divide by moves less than the boxes' margin.
std::optional<float> entersBox(const Ray& ray, Vec3 lo, Vec3 hi, float limit) {
  const auto inside = lineThroughBox(ray.origin, ray.direction, lo, hi);
  // An exit below zero means the box lies behind the origin. An origin inside the box has a
  // negative entry, clamped to 0 below: -2 to 3 gives 0.
  if (!inside || inside->second < 0.0f || inside->first > limit) return std::nullopt;
  return std::max(inside->first, 0.0f);
}

}  // namespace

GameObject& RaycastHit::gameObject() const {
  return collider->gameObject();
}

std::optional<RaycastHit> Physics::raycastEveryCollider(const Ray& ray, float maxDistance,
                                                        std::uint32_t layerMask) const {
  std::optional<RaycastHit> best;
  float limit = maxDistance;
  for (Collider* collider : world_.colliders()) {
    if (!takesRays(*collider, layerMask)) continue;
    if (auto t = collider->raycast(ray, limit)) {
      // Later colliders are asked only up to the best distance so far, so whatever they return
      // replaces the best without a comparison.
      limit = *t;
      best = RaycastHit{collider, *t, ray.at(*t)};
    }
  }
  return best;
}

// The tree may be used only while all three numbers equal those it was built with.
Physics::Layout Physics::currentLayout() const {
  return {world_.transformEpoch(), world_.collidersVersion(), shapesVersion_};
}

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) const {
  lastCastIndexed_ = false;
  if (world_.colliders().size() < kIndexThreshold) return raycastEveryCollider(ray, maxDistance, layerMask);
  const Layout now = currentLayout();
  // Has to be worked out before lastCast_ is overwritten. The first cast after a change scans and
  // the second builds the tree, so a world that changes between casts never pays for a tree it
  // would use once.
  const bool standingStill = lastCast_ == now;
  lastCast_ = now;
  if (indexed_ != now) {
    if (!standingStill) return raycastEveryCollider(ray, maxDistance, layerMask);
    buildIndex();
    indexed_ = now;
  }
  lastCastIndexed_ = true;
  return raycastIndexed(ray, maxDistance, layerMask);
}

void Physics::buildIndex() const {
  const auto& colliders = world_.colliders();
  entries_.clear();
  entries_.reserve(colliders.size());
  for (std::uint32_t i = 0; i < colliders.size(); ++i) {
    Collider* collider = colliders[i];
    const Bounds local = collider->localBounds();
    if (local.empty()) continue;  // nothing a ray can hit
    const Mat4& m = collider->gameObject().localToWorld();
    Vec3 lo{std::numeric_limits<float>::infinity()};
    Vec3 hi{-std::numeric_limits<float>::infinity()};
    // Each bit of `corner` picks the high side of one axis: 5 is high x, low y, high z. A rotation
    // can make any corner the outermost, so all eight are transformed.
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 p{corner & 1 ? local.hi.x : local.lo.x, corner & 2 ? local.hi.y : local.lo.y,
                   corner & 4 ? local.hi.z : local.lo.z};
      const Vec3 w = Vec3(m * Vec4(p, 1.0f));
      lo = glm::min(lo, w);
      hi = glm::max(hi, w);
    }
    // A margin for the rounding between the shapes' own tests in local space and this box in world space.
    const Vec3 margin = (hi - lo) * 1e-4f + (glm::abs(lo) + glm::abs(hi)) * 1e-5f + Vec3{1e-5f};
    // `i` is kept as the entry's order because the splits shuffle the entries, and ties are
    // settled by the collider's place in the world's list.
    entries_.push_back({collider, i, lo - margin, hi + margin});
  }
  nodes_.clear();
  nodes_.reserve(entries_.size() / 2 + 1);
  if (!entries_.empty()) buildNode(0, static_cast<std::uint32_t>(entries_.size()));
}

// Splits at the median of the longest axis of the entries' centres; returns the node's index.
std::uint32_t Physics::buildNode(std::uint32_t first, std::uint32_t count) const {
  // The node is reached by index from here on, since the recursive calls add nodes and may move
  // the vector's storage.
  const auto index = static_cast<std::uint32_t>(nodes_.size());
  nodes_.push_back({});
  Vec3 lo = entries_[first].lo;
  Vec3 hi = entries_[first].hi;
  Vec3 centreLo = (lo + hi) * 0.5f;
  Vec3 centreHi = centreLo;
  for (std::uint32_t i = first; i < first + count; ++i) {
    lo = glm::min(lo, entries_[i].lo);
    hi = glm::max(hi, entries_[i].hi);
    const Vec3 c = (entries_[i].lo + entries_[i].hi) * 0.5f;
    centreLo = glm::min(centreLo, c);
    centreHi = glm::max(centreHi, c);
  }
  nodes_[index].lo = lo;
  nodes_[index].hi = hi;
  if (count <= kLeafSize) {
    nodes_[index].first = first;
    nodes_[index].count = count;
    return index;
  }
  const Vec3 spread = centreHi - centreLo;
  const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
  // At least five entries arrive here, so neither half is empty. Splitting by count also ends the
  // recursion when all centres coincide.
  const std::uint32_t half = count / 2;
  const auto begin = entries_.begin() + first;
  // Only partitions around the median, which is cheaper than a sort and keeps each node's entries
  // in one contiguous range. lo + hi is twice the centre and orders the same way.
  std::nth_element(begin, begin + half, begin + count, [axis](const Entry& a, const Entry& b) {
    return a.lo[axis] + a.hi[axis] < b.lo[axis] + b.hi[axis];
  });
  // This child always lands at index + 1, so only the second child's place needs storing. With ten
  // entries the halves become nodes 1 and 4, as node 1 has its leaves at 2 and 3.
  buildNode(first, half);
  const std::uint32_t second = buildNode(first + half, count - half);
  // In an inner node `first` is the second child's index and the count of 0 marks it as inner; in
  // a leaf both describe a range of entries.
  nodes_[index].first = second;
  nodes_[index].count = 0;
  return index;
}

std::optional<RaycastHit> Physics::raycastIndexed(const Ray& ray, float maxDistance,
                                                  std::uint32_t layerMask) const {
  if (nodes_.empty()) return std::nullopt;
  Collider* bestCollider = nullptr;
  std::uint32_t bestOrder = 0;
  float limit = maxDistance;
  // Depth stays near log2 of the entries; 64 is far beyond any scene.
  std::uint32_t stack[64];
  int top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const Node& node = nodes_[stack[--top]];
    // Equal distances still count: the later collider wins a tie, as in the plain cast.
    if (!entersBox(ray, node.lo, node.hi, limit)) continue;
    if (node.count > 0) {
      for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
        const Entry& e = entries_[i];
        if (!takesRays(*e.collider, layerMask)) continue;
        const auto t = e.collider->raycast(ray, limit);
        if (!t) continue;
        // The null test admits a first hit exactly at maxDistance. On a tie the order decides: if
        // order 7 and then order 3 hit at 5.0, 7 stays, as it would in the plain scan, whatever
        // order the tree visits them in.
        if (bestCollider == nullptr || *t < limit || e.order > bestOrder) {
          bestCollider = e.collider;
          bestOrder = e.order;
          limit = *t;
        }
      }
      continue;
    }
    const std::uint32_t firstChild = static_cast<std::uint32_t>(&node - nodes_.data()) + 1;
    // Without room for both children the cast starts over as a plain scan with the full distance,
    // so no branch is dropped.
    if (top + 2 > 64) return raycastEveryCollider(ray, maxDistance, layerMask);
    // The nearer child is searched first so that its hits shorten the search of the other.
    const Node& a = nodes_[firstChild];
    const Node& b = nodes_[node.first];
    const int axis = std::abs(ray.direction.x) >= std::abs(ray.direction.y)
                         ? (std::abs(ray.direction.x) >= std::abs(ray.direction.z) ? 0 : 2)
                         : (std::abs(ray.direction.y) >= std::abs(ray.direction.z) ? 1 : 2);
    // Along a positive direction the child with the smaller centre comes first, along a negative
    // one the other. This affects only speed, since each box is tested against the current limit
    // when it is popped.
    const bool aFirst = (ray.direction[axis] >= 0.0f) == (a.lo[axis] + a.hi[axis] <= b.lo[axis] + b.hi[axis]);
    // The farther child goes on the stack first, so the nearer one is popped next.
    stack[top++] = aFirst ? node.first : firstChild;
    stack[top++] = aFirst ? firstChild : node.first;
  }
  if (bestCollider == nullptr) return std::nullopt;
  return RaycastHit{bestCollider, limit, ray.at(limit)};
}

}  // namespace ff
