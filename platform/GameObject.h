#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/SceneMemory.h"

namespace ff {

class World;
class Behaviour;

// A scene object: name, own active flag, layer, place in the hierarchy, transform and components.
// Objects are created and destroyed only through the World.
class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  // Objects built with a scene sit in the scene's memory, in the order they were read.
  static void* operator new(std::size_t size) {
    return SceneMemory::allocate(size, SceneMemory::Stream::General, true);
  }
  static void operator delete(void* pointer) noexcept { SceneMemory::release(pointer); }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  World& world() const { return *world_; }

  // Own flag, and the effective one: active only when this object and all its parents are.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Deactivating disables the behaviours of every descendant; reactivating enables them again.
  void setActive(bool active);

  int layer() const { return layer_; }
  void setLayer(int layer);  // 0 to 31

  GameObject* parent() const { return parent_; }
  const SceneVector<GameObject*>& children() const { return children_; }
  GameObject* child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  void setParent(GameObject* parent, bool keepWorldTransform = false);
  // A direct child by exact name, or a path of child names such as "door/Camera".
  GameObject* find(std::string_view path) const;
  GameObject& root();

  // ---- transform -------------------------------------------------------------------------------
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 position);
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat rotation);
  Vec3 localEulerAngles() const { return quatToEuler(localRotation_); }
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(eulerToQuat(degrees)); }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 scale);

  Vec3 position() const;  // world
  void setPosition(Vec3 worldPosition);
  Quat rotation() const;  // world
  void setRotation(Quat worldRotation);
  Vec3 eulerAngles() const { return quatToEuler(rotation()); }
  Vec3 lossyScale() const;

  const Mat4& localToWorld() const;
  const Mat4& worldToLocal() const;
  Vec3 transformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1.0f)); }
  Vec3 inverseTransformPoint(Vec3 world) const { return Vec3(worldToLocal() * Vec4(world, 1.0f)); }
  Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }

  // ---- components ------------------------------------------------------------------------------
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach(std::move(component));
    return ref;
  }
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* getComponentInChildren() const {
    if (auto* t = getComponent<T>()) return t;
    for (GameObject* c : children_)
      if (auto* t = c->getComponentInChildren<T>()) return t;
    return nullptr;
  }
  const SceneVector<std::unique_ptr<Component>>& components() const { return components_; }
  // Room for this many components and children, so that a scene file's object is built without
  // growing its lists step by step.
  void reserve(std::size_t components, std::size_t children) {
    components_.reserve(components);
    children_.reserve(children);
  }
  // Attaches a component made elsewhere (the registry's factories).
  Component& attach(std::unique_ptr<Component> component);

  bool destroyed() const { return destroyed_; }
  bool survivesSceneLoad() const { return survivesSceneLoad_; }

 private:
  friend class World;
  friend class Component;
  GameObject(World& world, std::string name);
  // The component is to be destroyed on its own after all (it handed out a lifetime token).
  void visitOnRemoval(const Component& component);
  void refreshActiveInHierarchy(bool parentActive);
  void markTransformChanged();

  // What the World's passes over a scene read (flags, the kinds of components held, the parent)
  // fills the first cache line, where scene memory places an object: a pass reads one line of each.
  World* world_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool survivesSceneLoad_ = false;
  bool hasBehaviours_ = false;  // set when a behaviour is attached
  bool removing_ = false;       // destroyed and being removed by the World now
  bool awakened_ = false;
  bool pending_ = true;  // created but not yet awake: no hooks run until the World activates it
  int layer_ = 0;
  // How many components of each engine kind it holds, so that a removal counts without reading them.
  std::uint32_t componentsOfKind_[Component::kKinds] = {};
  GameObject* parent_ = nullptr;
  SceneVector<GameObject*> children_;
  // Bit i: components_[i] owns nothing and sits in this object's block of scene memory, so that it
  // goes with the object's place without being visited (no destructor to run, no hook to call).
  std::uint64_t passengers_ = 0;
  SceneVector<std::unique_ptr<Component>> components_;
  std::string name_;

  Vec3 localPosition_{0.0f};
  Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 localScale_{1.0f};
  // World matrices are cached; moving an object marks it and its descendants for recomputing.
  mutable Mat4 localToWorld_{1.0f};
  mutable Mat4 worldToLocal_{1.0f};
  mutable bool matricesDirty_ = true;
};

}  // namespace ff
