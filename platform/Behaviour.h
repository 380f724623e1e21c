#pragma once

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
  bool awakeCalled_ = false;
  bool started_ = false;
  bool live_ = false;  // onEnable sent without a matching onDisable
  bool destroyed_ = false;
  bool objectDestroyed_ = false;  // its object is marked for removal at the end of the frame
  long long enabledFrame_ = -1;
  mutable const ClassInfo* classInfo_ = nullptr;
};

}  // namespace ff
