#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace ff {

struct ClassInfo;
class Input;
class EventSystem;
class TweenManager;
class AudioManager;
class Device;
class Physics;

// Base of every game behaviour. The World calls the hooks in this order: awake (once, when the object
// is first active), onEnable, start (once, before the first update), update (once per frame while
// active and enabled), onDisable, onDestroy.
class Behaviour : public Component {
 public:
  Behaviour() : Component(Kind::Behaviour) {}
  void setEnabled(bool enabled) override;

  // A scene's behaviours sit together, apart from its other components, in the order they were
  // read: the frame's walk over them reads memory nearly in order.
  static void* operator new(std::size_t size) {
    return SceneMemory::allocate(size, SceneMemory::Stream::Behaviours);
  }
  static void operator delete(void* pointer) noexcept { SceneMemory::release(pointer); }
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* pointer, std::align_val_t align) noexcept {
    ::operator delete(pointer, align);
  }

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Calls one of this behaviour's registered operations by name after a delay. The call still happens
  // while the object is inactive; only destroying the object cancels it.
  void invoke(std::string_view operation, double delaySeconds, std::optional<int> argument = {});
  void cancelInvoke(std::string_view operation = {});
  bool isInvoking(std::string_view operation) const;

  // Starts a timed sequence: its first steps run at once, the rest on the frames after each wait.
  void startSequence(Routine routine);
  void stopAllSequences();

  // Registry name of this behaviour's class; empty when the class is not registered.
  std::string_view className() const;
  const ClassInfo* classInfo() const;

  bool started() const { return started_; }

 protected:
  Input& input() const;
  EventSystem& eventSystem() const;
  TweenManager& tweens() const;
  AudioManager& audio() const;
  Device& device() const;
  Physics& physics() const;
  double time() const;

 private:
  friend class World;
  friend class GameObject;
  // These fill the space after the component's own small fields: a scene holds many behaviours,
  // and a frame's walk over them reads memory in proportion to their size.
  bool awakeCalled_ : 1 = false;
  bool started_ : 1 = false;
  bool live_ : 1 = false;  // onEnable sent without a matching onDisable
  bool destroyed_ : 1 = false;
  bool objectDestroyed_ : 1 = false;  // its object is marked for removal at the end of the frame
  // The low 32 bits of the frame it was last enabled in (outside a frame: the one before the next).
  // Enabled during the current frame, it waits for the next to start and update. The bits come
  // round again only after 2^32 frames, over two years at sixty a second.
  std::uint32_t enabledFrame_ = ~std::uint32_t{0};
};

}  // namespace ff
