#include "platform/Binding.h"

#include <algorithm>
#include <array>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/Behaviour.h"
#include "platform/Diagnostics.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/World.h"

namespace ff {
namespace {

// Operation names are the registered operations of the game's classes (a scene's binding naming
// another is refused), so the set stays as small as the game's list of operations.
const std::string* sharedOperationName(std::string name) {
  static std::mutex mutex;
  static std::unordered_set<std::string> names;
  const std::lock_guard lock(mutex);
  return &*names.insert(std::move(name)).first;
}

}  // namespace

Binding::Binding(Behaviour& target, std::string operation, std::optional<int> argument)
    : target_(target.lifetimeToken()),
      operation_(sharedOperationName(std::move(operation))),
      argument_(argument) {}

Binding::Binding(std::function<void()> action)
    : action_(action ? std::make_shared<const std::function<void()>>(std::move(action)) : nullptr) {}

const std::string& Binding::operation() const {
  static const std::string none;
  return operation_ ? *operation_ : none;
}

Behaviour* Binding::target() const {
  // The token holds nullptr once the behaviour is destroyed; the constructor takes only a
  // Behaviour, so the downcast holds.
  return target_ && *target_ ? static_cast<Behaviour*>(*target_) : nullptr;
}

// Like every other hook of game code, an error inside a button's or tap target's operation ends
// that reaction only, with a diagnostic line; the game goes on.
void Binding::invoke() const {
  Behaviour* b = action_ ? nullptr : target();
  if (!action_ && (b == nullptr || !operation_)) return;
  try {
    if (action_) {
      (*action_)();
    } else {
      registry().call(*b, *operation_, argument_);
    }
  } catch (const std::exception& e) {
    const std::string what = b == nullptr ? std::string("a bound action")
                                          : std::string(b->className()) + "." + *operation_ + " on \"" +
                                                b->gameObject().name() + "\"";
    reportProblem(what + " failed: " + e.what());
  }
}

void invokeAll(const BindingList& bindings) {
  constexpr std::size_t kInline = 8;
  if (bindings.size() > kInline) {
    const std::vector<Binding> copy(bindings.begin(), bindings.end());
    for (const Binding& b : copy) b.invoke();
    return;
  }
  std::array<Binding, kInline> copy;
  const std::size_t count = bindings.size();
  std::copy(bindings.begin(), bindings.end(), copy.begin());
  for (std::size_t i = 0; i < count; ++i) copy[i].invoke();
}

}  // namespace ff
