/*
 * Runs a stored plain function if there is one, otherwise looks up the named operation on the
 * target behaviour.
 */
#include "platform/Binding.h"

#include "platform/Behaviour.h"
#include "platform/Registry.h"
#include "platform/World.h"

namespace ff {

Binding::Binding(Behaviour& target, std::string operation, std::optional<int> argument)
    : target_(target.lifetimeToken()), operation_(std::move(operation)), argument_(argument) {}

Behaviour* Binding::target() const {
  // The token holds nullptr once the behaviour is destroyed; the constructor takes only a
  // Behaviour, so the downcast holds.
  return target_ && *target_ ? static_cast<Behaviour*>(*target_) : nullptr;
}

void Binding::invoke() const {
  if (action_) {
    action_();
    return;
  }
  if (Behaviour* b = target()) registry().call(*b, operation_, argument_);
}

}  // namespace ff
