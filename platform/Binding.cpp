#include "platform/Binding.h"

#include <exception>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Diagnostics.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/World.h"

namespace ff {

Binding::Binding(Behaviour& target, std::string operation, std::optional<int> argument)
    : target_(target.lifetimeToken()), operation_(std::move(operation)), argument_(argument) {}

Behaviour* Binding::target() const {
  return target_ && *target_ ? static_cast<Behaviour*>(*target_) : nullptr;
}

// Like every other hook of game code, an error inside a button's or tap target's operation ends
// that reaction only, with a diagnostic line; the game goes on.
void Binding::invoke() const {
  Behaviour* b = action_ ? nullptr : target();
  if (!action_ && b == nullptr) return;
  try {
    if (action_) {
      action_();
    } else {
      registry().call(*b, operation_, argument_);
    }
  } catch (const std::exception& e) {
    const std::string what = b == nullptr ? std::string("a bound action")
                                          : std::string(b->className()) + "." + operation_ + " on \"" +
                                                b->gameObject().name() + "\"";
    reportProblem(what + " failed: " + e.what());
  }
}

}  // namespace ff
