/*
 * Passes a behaviour's requests to the World that owns its object, which holds the pending delayed
 * calls and the running sequences. A change of the enabled flag goes through the component base
 * first and then, when it matters, to the World. The class lookups ask the registry instead, and
 * the accessors at the end fetch the World's services at the moment of the call.
 */
#include "platform/Behaviour.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/World.h"

namespace ff {

void Behaviour::setEnabled(bool enabled) {
  // Repeating the present value ends here, so the World hears only of real changes.
  if (enabled == this->enabled()) return;
  Component::setEnabled(enabled);
  if (destroyed_) return;
  World& w = world();
  // Enabling under an inactive object tells the World nothing, while disabling is passed on
  // whether or not the object is active.
  if (enabled && gameObject().activeInHierarchy())
    w.enableBehaviour(*this);
  else if (!enabled)
    w.disableBehaviour(*this);
}

void Behaviour::invoke(std::string_view operation, double delaySeconds, std::optional<int> argument) {
  world().scheduleInvoke(*this, operation, delaySeconds, argument);
}

void Behaviour::cancelInvoke(std::string_view operation) {
  world().cancelInvokes(*this, operation);
}

bool Behaviour::isInvoking(std::string_view operation) const {
  return world().hasInvoke(*this, operation);
}

void Behaviour::startSequence(Routine routine) {
  world().startSequence(*this, std::move(routine));
}

void Behaviour::stopAllSequences() {
  world().stopSequences(*this);
}

// Looked up rather than kept in every behaviour: a delayed call or a binding's call asks for it, a
// frame never does.
const ClassInfo* Behaviour::classInfo() const {
  return registry().classOf(*this);
}

std::string_view Behaviour::className() const {
  const ClassInfo* info = classInfo();
  return info ? std::string_view(info->name) : std::string_view{};
}

Input& Behaviour::input() const {
  return world().input();
}
EventSystem& Behaviour::eventSystem() const {
  return world().eventSystem();
}
TweenManager& Behaviour::tweens() const {
  return world().tweens();
}
AudioManager& Behaviour::audio() const {
  return world().audio();
}
Device& Behaviour::device() const {
  return world().device();
}
Physics& Behaviour::physics() const {
  return world().physics();
}
double Behaviour::time() const {
  return world().time();
}

}  // namespace ff
