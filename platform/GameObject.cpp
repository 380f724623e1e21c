/*
 * Keeps a scene object's place in the hierarchy, its effective active state, its cached world
 * matrices and its components. Changes run down the tree: activation and re-parenting refresh the
 * descendants' effective state, and transform changes mark their matrices dirty. Matrices are
 * recomputed only when asked for, parents first. Attaching a component notes whether it lies in
 * the object's own memory block, and the destructor uses that note to let such components go
 * without destroying them.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <bit>

#include "platform/World.h"

namespace ff {

// Scene memory hands out 16-byte aligned places.
static_assert(alignof(GameObject) <= 16);

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() {
  if (passengers_ == 0) return;
  std::size_t count = 0;
  // Each turn clears the lowest set bit: 1010 in binary handles component 1, then 3. Releasing the
  // pointer keeps the component's destructor from running when the list is destroyed.
  for (std::uint64_t bits = passengers_; bits != 0; bits &= bits - 1) {
    (void)components_[static_cast<std::size_t>(std::countr_zero(bits))].release();
    ++count;
  }
  SceneMemory::releaseAlongside(this, count);
}

void GameObject::visitOnRemoval(const Component& component) {
  // Only the first 64 components have a bit, and a shift by 64 or more would be undefined.
  const std::size_t limit = std::min<std::size_t>(components_.size(), 64);
  for (std::size_t i = 0; i < limit; ++i)
    if (components_[i].get() == &component) passengers_ &= ~(std::uint64_t{1} << i);
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActiveInHierarchy(parent_ == nullptr || parent_->activeInHierarchy_);
}

void GameObject::refreshActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  // The children's state depends on this one only through the effective flag, so when it stays the
  // same the walk can stop, as when an object is activated under an inactive parent.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  world_->objectActivationChanged(*this, now);
  // A handler above may have re-parented children: walk a stable copy only when needed.
  for (std::size_t i = 0; i < children_.size(); ++i)
    children_[i]->refreshActiveInHierarchy(activeInHierarchy_);
}

void GameObject::setLayer(int layer) {
  layer_ = std::clamp(layer, 0, 31);
}

void GameObject::setParent(GameObject* parent, bool keepWorldTransform) {
  if (parent == parent_ || parent == this) return;
  // The world place is worked out only when it is to be kept (a new object has no matrices yet).
  const Vec3 worldPos = keepWorldTransform ? position() : Vec3{0.0f};
  const Quat worldRot = keepWorldTransform ? rotation() : Quat{1.0f, 0.0f, 0.0f, 0.0f};
  if (parent_ != nullptr) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  markTransformChanged();
  // Position and rotation are turned into local values under the new parent. The local scale is
  // left alone, so the size in the world may change.
  if (keepWorldTransform) {
    setPosition(worldPos);
    setRotation(worldRot);
  }
  refreshActiveInHierarchy(parent_ == nullptr || parent_->activeInHierarchy_);
}

GameObject* GameObject::find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    // The first living child of that name is taken with no way back: of two children called
    // "door", only the first is searched for "Camera".
    const GameObject* next = nullptr;
    for (const GameObject* c : current->children_)
      if (!c->destroyed_ && c->name_ == part) {
        next = c;
        break;
      }
    if (next == nullptr) return nullptr;
    current = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

GameObject& GameObject::root() {
  GameObject* o = this;
  while (o->parent_ != nullptr) o = o->parent_;
  return *o;
}

void GameObject::markTransformChanged() {
  world_->bumpTransformEpoch();
  // This holds because localToWorld cleans the parents before the object itself. The epoch is
  // raised before the return, so a change to a dirty object counts too.
  if (matricesDirty_) return;  // descendants of a dirty object are dirty already
  matricesDirty_ = true;
  for (GameObject* c : children_) c->markTransformChanged();
}

void GameObject::setLocalPosition(Vec3 position) {
  localPosition_ = position;
  markTransformChanged();
}

void GameObject::setLocalRotation(Quat rotation) {
  localRotation_ = glm::normalize(rotation);
  markTransformChanged();
}

void GameObject::setLocalScale(Vec3 scale) {
  localScale_ = scale;
  markTransformChanged();
}

const Mat4& GameObject::localToWorld() const {
  if (matricesDirty_) {
    // Scale applies first, then rotation, then translation: with scale 2 and position (5, 0, 0),
    // unrotated, the point (1, 0, 0) lands at (7, 0, 0).
    Mat4 local = glm::translate(Mat4{1.0f}, localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4{1.0f}, localScale_);
    localToWorld_ = parent_ != nullptr ? parent_->localToWorld() * local : local;
    worldToLocal_ = glm::inverse(localToWorld_);
    matricesDirty_ = false;
  }
  return localToWorld_;
}

const Mat4& GameObject::worldToLocal() const {
  // Called for its effect: it brings both cached matrices up to date.
  localToWorld();
  return worldToLocal_;
}

Vec3 GameObject::position() const {
  return Vec3(localToWorld()[3]);
}

void GameObject::setPosition(Vec3 worldPosition) {
  setLocalPosition(parent_ != nullptr ? parent_->inverseTransformPoint(worldPosition) : worldPosition);
}

Quat GameObject::rotation() const {
  return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

void GameObject::setRotation(Quat worldRotation) {
  setLocalRotation(parent_ != nullptr ? glm::inverse(parent_->rotation()) * worldRotation : worldRotation);
}

Vec3 GameObject::lossyScale() const {
  // Multiplied axis by axis without regard to rotation, so it is not exact under a rotated,
  // unevenly scaled parent.
  return parent_ != nullptr ? parent_->lossyScale() * localScale_ : localScale_;
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
  // Owner and world are set before attached() runs, so that the hook can use them.
  component->owner_ = this;
  component->world_ = world_;
  Component& ref = *component;
  const std::size_t index = components_.size();
  components_.push_back(std::move(component));
  // The cast to void gives the start of the whole object, which may differ from the address of its
  // Component part.
  if (ref.ownsNothing_ && index < 64 && SceneMemory::sameBlock(this, dynamic_cast<const void*>(&ref)))
    passengers_ |= std::uint64_t{1} << index;
  ++componentsOfKind_[static_cast<std::size_t>(ref.kind())];
  ref.attached();
  world_->componentAttached(ref);
  return ref;
}

}  // namespace ff
