/*
 * Looks up behaviour classes, their fields and their operations by name, and runs an operation on
 * a behaviour. insert owns each class entry and points two maps at it, one by name and one by C++
 * type. The codec for material references turns an object path and a slot into a pointer to a
 * renderer's material.
 */
#include "platform/Registry.h"

#include <charconv>

namespace ff {

const FieldInfo* ClassInfo::field(std::string_view fieldName) const {
  for (const auto& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

const OperationInfo* ClassInfo::operation(std::string_view operationName) const {
  for (const auto& o : operations)
    if (o.name == operationName) return &o;
  return nullptr;
}

ClassInfo& Registry::insert(ClassInfo info) {
  // Registering a name again replaces the earlier entry (tests register their own stand-ins).
  if (auto it = byName_.find(info.name); it != byName_.end()) {
    // The new entry may have another type, so the old type's key must go before the entry is
    // overwritten. The entry is reused in place, so pointers handed out by find stay valid.
    byType_.erase(it->second->type);
    *it->second = std::move(info);
    byType_[it->second->type] = it->second;
    return *it->second;
  }
  // Each entry has its own allocation, so the addresses in both maps survive growth of classes_.
  classes_.push_back(std::make_unique<ClassInfo>(std::move(info)));
  ClassInfo& stored = *classes_.back();
  byName_[stored.name] = &stored;
  byType_[stored.type] = &stored;
  return stored;
}

const ClassInfo* Registry::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const ClassInfo* Registry::classOf(const Behaviour& behaviour) const {
  // typeid gives the object's actual class, so an unregistered subclass of a registered class
  // yields null.
  auto it = byType_.find(std::type_index(typeid(behaviour)));
  return it == byType_.end() ? nullptr : it->second;
}

bool Registry::call(Behaviour& behaviour, std::string_view operation, std::optional<int> argument) const {
  const ClassInfo* info = behaviour.classInfo();
  if (info == nullptr) return false;
  const OperationInfo* op = info->operation(operation);
  if (op == nullptr) return false;
  op->call(behaviour, argument);
  return true;
}

std::vector<std::string> Registry::classNames() const {
  std::vector<std::string> names;
  for (const auto& c : classes_) names.push_back(c->name);
  return names;
}

Registry& registry() {
  static Registry instance;
  return instance;
}

void FieldCodec<Material*>::read(Material*& out, const nlohmann::json& j, ReferenceResolver& resolver) {
  if (j.is_null()) {
    out = nullptr;
    return;
  }
  if (!j.is_string()) throw FieldError("expected \"path\" or \"path#slot\" of a material");
  const std::string text = j.get<std::string>();
  std::string_view path = text;
  std::size_t slot = 0;
  // Splits at the last #: "Car/door#1" gives path "Car/door" and slot 1; without a # the slot
  // stays 0.
  if (const auto hash = text.rfind('#'); hash != std::string::npos) {
    path = std::string_view(text).substr(0, hash);
    const std::string_view number = std::string_view(text).substr(hash + 1);
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), slot);
    // The number must fill the rest of the text, so "1x" is refused, as is an empty slot.
    if (ec != std::errc{} || ptr != number.data() + number.size())
      throw FieldError("bad material slot in \"" + text + "\"");
  }
  GameObject* object = resolver.resolveObject(path);
  const auto* renderer = object ? object->getComponent<MeshRenderer>() : nullptr;
  if (renderer == nullptr) throw FieldError("object \"" + std::string(path) + "\" has no mesh renderer");
  out = renderer->material(slot);
  if (out == nullptr)
    throw FieldError("object \"" + std::string(path) + "\" has no material slot " + std::to_string(slot));
}

}  // namespace ff
