#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/SceneMemory.h"

namespace ff {

class Behaviour;
class Component;

// What a button click or a tap on a 3D object calls: a registered operation of a behaviour, by name,
// with an optional integer argument ("Move(3)"), or a plain function set up in code.
// A binding whose behaviour has gone with its object does nothing.
class Binding {
 public:
  Binding() = default;
  Binding(Behaviour& target, std::string operation, std::optional<int> argument = {});
  explicit Binding(std::function<void()> action);

  void invoke() const;
  Behaviour* target() const;
  const std::string& operation() const;
  std::optional<int> argument() const { return argument_; }

 private:
  // Shared, so that copying a binding (a list about to be called) allocates nothing.
  std::shared_ptr<Component*> target_;
  // One copy of each operation's name for the whole game: bindings allocate nothing of their own
  // for it, and a scene's unload has nothing to free for it.
  const std::string* operation_ = nullptr;
  std::optional<int> argument_;
  std::shared_ptr<const std::function<void()>> action_;
};

// A button's or tap target's list of bindings. Made while a scene is built, it lives in the scene's
// memory beside its component, so that an unload frees it with the scene instead of one by one.
using BindingList = SceneVector<Binding>;

// Calls every binding the list holds now, even when a call changes the list (a handler rebinding a
// button). A press or a tap calls its list without touching the heap.
void invokeAll(const BindingList& bindings);

}  // namespace ff
