/*
 * Keeps the descriptions of the classes a scene can name and reads the two field types that need a
 * lookup, materials and bindings. Registration adds entries through `insert`, which files each one
 * under its name and its C++ type. Lookups start from either key, then climb the parent links for
 * fields and operations. Entries live on the heap and are overwritten in place, so the raw
 * pointers in both maps, in `parent` and in `root_` stay good. `readBinding` checks a call against
 * these tables while the scene loads, and `Registry::call` runs an operation by name.
 */
#include "platform/Registry.h"

#include <algorithm>
#include <charconv>

#include "platform/Binding.h"
#include "platform/EngineComponents.h"

namespace ff {

// The nearest class wins, so a field hides one of the same name further up. The result points into
// that class's `fields` vector: registering more fields there, or replacing the class, can
// invalidate it.
const FieldInfo* ClassInfo::field(std::string_view fieldName) const {
  for (const ClassInfo* c = this; c != nullptr; c = c->parent)
    for (const auto& f : c->fields)
      if (f.name == fieldName) return &f;
  return nullptr;
}

const OperationInfo* ClassInfo::operation(std::string_view operationName) const {
  for (const ClassInfo* c = this; c != nullptr; c = c->parent)
    for (const auto& o : c->operations)
      if (o.name == operationName) return &o;
  return nullptr;
}

int ClassInfo::depth() const {
  int d = 0;
  for (const ClassInfo* c = parent; c != nullptr; c = c->parent) ++d;
  return d;
}

// Finds the owning class by address, so `f` must be the stored entry that `field` returns; a copy
// gives 0. The depth sits above the low 16 bits, which hold the index: the third field of a class
// directly under the root gives 1 << 16 | 2 = 65538, after the root's first field at 0. Indexes
// must stay below 65536 to keep out of the depth bits.
std::uint32_t ClassInfo::readingOrder(const FieldInfo& f) const {
  for (const ClassInfo* c = this; c != nullptr; c = c->parent)
    if (!c->fields.empty() && &f >= c->fields.data() && &f < c->fields.data() + c->fields.size())
      return static_cast<std::uint32_t>(c->depth()) << 16 | static_cast<std::uint32_t>(&f - c->fields.data());
  return 0;
}

Registry::Registry() {
  // The root of every class: what all components share.
  ClassInfo root;
  root.name = "Component";
  root.type = std::type_index(typeid(Component));
  root.fields.push_back({"enabled", false, [](Component& c, const JsonValue& j, ReferenceResolver& r) {
                           bool on = true;
                           FieldCodec<bool>::read(on, j, r);
                           c.setEnabled(on);
                         }});
  // `root_` must be set before the engine's classes register, because `make` copies it into each
  // new class as the default parent. The root itself keeps a null parent, which ends every climb.
  root_ = &insert(std::move(root), Insert::New);
  registerEngineComponents(*this);
}

ClassInfo& Registry::insert(ClassInfo info, Insert mode) {
  if (auto it = byName_.find(info.name); it != byName_.end()) {
    if (mode == Insert::New)
      throw RegistrationError("the class name \"" + info.name +
                              "\" is registered twice (a test's stand-in takes it over with replace)");
    // Classes that name the replaced one as their parent keep pointing at the same entry.
    byType_.erase(it->second->type);
    *it->second = std::move(info);
    byType_[it->second->type] = it->second;
    return *it->second;
  }
  // Only a new class is refused here. A replacement whose name is not yet known falls through and
  // is stored like any other.
  if (mode == Insert::New && byType_.count(info.type) != 0)
    throw RegistrationError("the class \"" + info.name + "\" is the C++ class of \"" +
                            byType_[info.type]->name + "\" registered again under another name");
  classes_.push_back(std::make_unique<ClassInfo>(std::move(info)));
  ClassInfo& stored = *classes_.back();
  byName_[stored.name] = &stored;
  byType_[stored.type] = &stored;
  return stored;
}

void Registry::once(void (*table)(Registry&)) {
  if (std::find(tablesRun_.begin(), tablesRun_.end(), table) != tablesRun_.end()) return;
  // Noted before it runs, so a table that asks for itself again, directly or through another, does
  // not recurse.
  tablesRun_.push_back(table);
  table(*this);
}

const ClassInfo* Registry::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const ClassInfo* Registry::classOf(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

// Looks up the object's dynamic type exactly: an instance of an unregistered subclass gives null
// even when its base is registered.
const ClassInfo* Registry::classOf(const Component& component) const {
  return classOf(std::type_index(typeid(component)));
}

bool Registry::call(Behaviour& behaviour, std::string_view operation, std::optional<int> argument) const {
  const ClassInfo* info = behaviour.classInfo();
  if (info == nullptr) return false;
  const OperationInfo* op = info->operation(operation);
  if (op == nullptr) return false;
  // The argument is not checked against `takesArgument`: an operation made with `op` gets 0 when
  // its number is missing and ignores one it does not take.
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

void FieldCodec<Material*>::read(Material*& out, const JsonValue& j, ReferenceResolver& resolver) {
  if (j.isNull()) {
    out = nullptr;
    return;
  }
  if (!j.isString()) throw FieldError("expected \"path\" or \"path#slot\" of a material");
  const std::string_view text = j.string();
  std::string_view path = text;
  std::size_t slot = 0;
  // The last '#' splits the text, so "A#B#2" is slot 2 of "A#B". An object whose own name contains
  // '#' therefore needs its slot written out, even slot 0.
  if (const auto hash = text.rfind('#'); hash != std::string_view::npos) {
    path = text.substr(0, hash);
    const std::string_view number = text.substr(hash + 1);
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), slot);
    // The pointer test refuses trailing characters, as in "2x"; an empty number or a sign already
    // fails in `from_chars`.
    if (ec != std::errc{} || ptr != number.data() + number.size())
      throw FieldError("bad material slot in \"" + std::string(text) + "\"");
  }
  GameObject* object = resolver.resolveObject(path);
  const auto* renderer = object ? object->getComponent<MeshRenderer>() : nullptr;
  if (renderer == nullptr) throw FieldError("object \"" + std::string(path) + "\" has no mesh renderer");
  out = renderer->material(slot);
  if (out == nullptr)
    throw FieldError("object \"" + std::string(path) + "\" has no material slot " + std::to_string(slot));
}

namespace {

// {"target": "path", "call": "Class.Operation(3)"}; the target defaults to the object itself.
Binding readBinding(const JsonValue& b, ReferenceResolver& resolver) {
  const JsonValue callValue = b.find("call");
  if (!b.isObject() || !callValue.isString())
    throw FieldError("a binding needs \"call\": \"Class.Operation\" or \"Class.Operation(n)\"");
  // Unknown keys are refused so that a misspelt "target" does not quietly bind to the current
  // object.
  for (auto it = b.membersBegin(); it != b.membersEnd(); ++it)
    if (it.key() != "target" && it.key() != "call")
      throw FieldError("a binding has no key \"" + std::string(it.key()) + "\"");
  GameObject* target = &resolver.currentObject();
  if (const JsonValue t = b.find("target"); t.valid()) {
    if (!t.isString()) throw FieldError("a binding's \"target\" is the path of an object");
    target = resolver.resolveObject(t.string());
  }
  const std::string_view call = callValue.string();
  const auto dot = call.find('.');
  if (dot == std::string_view::npos) throw FieldError("\"" + std::string(call) + "\" is not Class.Operation");
  const std::string_view cls = call.substr(0, dot);
  std::string_view op = call.substr(dot + 1);
  std::optional<int> argument;
  if (const auto open = op.find('('); open != std::string_view::npos) {
    if (op.back() != ')') throw FieldError("\"" + std::string(call) + "\": missing \")\"");
    // Drops both brackets: "Operation(3)" has 12 characters with '(' at 9, leaving 12 - 9 - 2 = 1
    // character, "3". Empty brackets leave nothing to parse and are refused below.
    const std::string_view number = op.substr(open + 1, op.size() - open - 2);
    int value = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc{} || ptr != number.data() + number.size())
      throw FieldError("\"" + std::string(call) + "\": the argument must be a whole number");
    argument = value;
    op = op.substr(0, open);
  }
  const ClassInfo* info = registry().find(cls);
  if (info == nullptr || !info->isBehaviour)
    throw FieldError("unknown behaviour class \"" + std::string(cls) + "\"");
  const OperationInfo* operation = info->operation(op);
  if (operation == nullptr)
    throw FieldError(std::string(cls) + " has no operation \"" + std::string(op) + "\"");
  if (operation->takesArgument != argument.has_value())
    throw FieldError(std::string(cls) + "." + std::string(op) +
                     (operation->takesArgument ? " needs a whole-number argument" : " takes no argument"));
  Behaviour* behaviour = nullptr;
  for (const auto& comp : target->components())
    if (auto* candidate = dynamic_cast<Behaviour*>(comp.get());
        candidate && std::type_index(typeid(*candidate)) == info->type) {
      behaviour = candidate;
      break;
    }
  if (behaviour == nullptr) throw FieldError("the target object has no " + std::string(cls));
  return Binding(*behaviour, std::string(op), argument);
}

}  // namespace

// Replaces the list rather than adding to it. Target objects and their components must already
// exist, since each binding is resolved here; if an entry throws, those before it remain in `out`.
void FieldCodec<BindingList>::read(BindingList& out, const JsonValue& j, ReferenceResolver& resolver) {
  if (!j.isArray()) throw FieldError("expected a list of {\"target\", \"call\"} bindings");
  out.clear();
  out.reserve(j.size());
  for (const JsonValue b : j) out.push_back(readBinding(b, resolver));
}

}  // namespace ff
