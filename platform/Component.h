#pragma once

#include <cstddef>
#include <memory>
#include <new>

#include "platform/SceneMemory.h"

namespace ff {

class GameObject;
class World;

// Anything attached to a scene object: colliders, cameras, renderers, user-interface parts and the
// game's behaviours. The object owns its components; a component never outlives it.
class Component {
 public:
  // The kinds the engine keeps lists of, told without a cast.
  enum class Kind : unsigned char { Other, Behaviour, Camera, Collider, Canvas, TextMesh };
  static constexpr std::size_t kKinds = 6;

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  // Components built with a scene sit in the scene's memory, beside their objects.
  static void* operator new(std::size_t size) { return SceneMemory::allocate(size); }
  static void operator delete(void* pointer) noexcept { SceneMemory::release(pointer); }
  // A type that needs more than 16-byte alignment comes from the heap.
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* pointer, std::align_val_t align) noexcept {
    ::operator delete(pointer, align);
  }

  GameObject& gameObject() const { return *owner_; }
  World& world() const { return *world_; }

  bool enabled() const { return enabled_; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  // Enabled and on an object that is active through all its parents.
  bool isActiveAndEnabled() const;

  // A token that reads nullptr once this component is gone, for links that may outlive it.
  std::shared_ptr<Component*> lifetimeToken();

  Kind kind() const { return kind_; }
  bool isBehaviour() const { return kind_ == Kind::Behaviour; }

 protected:
  explicit Component(Kind kind) : kind_(kind) {}
  // For the engine's own final classes whose members hold no resource and whose hooks do nothing:
  // placed beside their object, such a component goes with it without a visit of its own.
  enum class OwnsNothing : unsigned char {};
  Component(Kind kind, OwnsNothing) : kind_(kind), ownsNothing_(true) {}
  // Called once the component is attached to its object.
  virtual void attached() {}
  // Called just before the component goes away with its object.
  virtual void detaching() {}

 private:
  friend class GameObject;
  friend class World;
  // Kept small: a scene holds many components, and a frame's walk over behaviours reads memory in
  // proportion to their size. The small fields come last so that a behaviour's flags fill the space
  // after them.
  GameObject* owner_ = nullptr;
  World* world_ = nullptr;  // the owner's, kept here so that reaching a service touches no object
  std::shared_ptr<Component*> lifetime_;
  bool enabled_ = true;
  Kind kind_ = Kind::Other;
  bool ownsNothing_ = false;
};

}  // namespace ff
