/*
 * Finds the nearest collider a ray hits by testing the world's colliders in turn, skipping those
 * that are disabled, inactive, destroyed or outside the layer mask.
 */
#include "platform/Physics.h"

#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace ff {

GameObject& RaycastHit::gameObject() const {
  return collider->gameObject();
}

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) const {
  std::optional<RaycastHit> best;
  float limit = maxDistance;
  for (Collider* collider : world_.colliders()) {
    const GameObject& object = collider->gameObject();
    if (!collider->enabled() || !object.activeInHierarchy() || object.destroyed()) continue;
    if ((layerMask & layerBit(object.layer())) == 0) continue;
    if (auto t = collider->raycast(ray, limit)) {
      // A hit at 12 lowers the limit from 10000 to 12 for the colliders still to come.
      limit = *t;
      best = RaycastHit{collider, *t, ray.at(*t)};
    }
  }
  return best;
}

}  // namespace ff
