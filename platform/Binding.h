#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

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
  explicit Binding(std::function<void()> action) : action_(std::move(action)) {}

  void invoke() const;
  Behaviour* target() const;
  const std::string& operation() const { return operation_; }
  std::optional<int> argument() const { return argument_; }

 private:
  std::shared_ptr<Component*> target_;
  std::string operation_;
  std::optional<int> argument_;
  std::function<void()> action_;
};

}  // namespace ff
