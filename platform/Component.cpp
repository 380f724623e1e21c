#include "platform/Component.h"

#include "platform/GameObject.h"

namespace ff {

Component::~Component() {
  if (lifetime_) *lifetime_ = nullptr;
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ != nullptr && owner_->activeInHierarchy();
}

std::shared_ptr<Component*> Component::lifetimeToken() {
  if (lifetime_) return lifetime_;
  // Its destructor now has a token to clear: it can no longer go with its object unvisited.
  if (ownsNothing_ && owner_ != nullptr) owner_->visitOnRemoval(*this);
  // Made during a scene build, it sits in the scene's memory beside the component.
  lifetime_ = std::allocate_shared<Component*>(SceneAllocator<Component*>{}, this);
  return lifetime_;
}

}  // namespace ff
