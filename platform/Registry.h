#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Binding.h"
#include "platform/Device.h"
#include "platform/EnumValues.h"
#include "platform/GameObject.h"
#include "platform/JsonTree.h"
#include "platform/Math.h"
#include "platform/Mesh.h"

namespace ff {

class Device;

// A scene-file value that does not fit its field. The loader adds the file, object and field.
struct FieldError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A mistake in the registration tables themselves (a name taken twice, a parent not registered):
// found when the game starts, long before any scene.
struct RegistrationError : std::logic_error {
  using std::logic_error::logic_error;
};

// What a field reader may ask of the scene being loaded.
class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;
  // A path of names from a root ("Elevator/Car/doorL"), or the unique object of that exact name.
  virtual GameObject* resolveObject(std::string_view reference) = 0;
  // The object whose component is being read (a binding's target when it names none).
  virtual GameObject& currentObject() = 0;
  virtual const Device& device() = 0;
};

// How a field of each C++ type is read from a scene file.
template <class T, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static void read(bool& out, const JsonValue& j, ReferenceResolver&) {
    if (!j.isBoolean()) throw FieldError("expected true or false");
    out = j.boolean();
  }
};

// A whole number, refused when the field's type cannot hold it.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void read(T& out, const JsonValue& j, ReferenceResolver&) {
    if (!j.isInteger()) throw FieldError("expected a whole number");
    const bool fits = j.kind() == JsonValue::Kind::Unsigned ? std::in_range<T>(j.unsignedValue())
                                                            : std::in_range<T>(j.signedValue());
    if (!fits)
      throw FieldError("expected a whole number from " + std::to_string(std::numeric_limits<T>::min()) +
                       " to " + std::to_string(std::numeric_limits<T>::max()) + ", not " + j.brief());
    out = j.kind() == JsonValue::Kind::Unsigned ? static_cast<T>(j.unsignedValue())
                                                : static_cast<T>(j.signedValue());
  }
};

// A number that the field's type holds as a finite value.
template <class T>
inline T readNumber(const JsonValue& j) {
  if (!j.isNumber()) throw FieldError("expected a number");
  const double value = j.number();
  if (!(std::fabs(value) <= static_cast<double>(std::numeric_limits<T>::max())))
    throw FieldError("the number " + j.brief() + " is out of range");
  return static_cast<T>(value);
}

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void read(T& out, const JsonValue& j, ReferenceResolver&) { out = readNumber<T>(j); }
};

// An enumeration is written as the number of one of its declared values (EnumValues).
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static_assert(EnumValues<T>::names.size() > 0,
                "an enumeration read from scene files declares its values in an EnumValues<> specialisation");
  static void read(T& out, const JsonValue& j, ReferenceResolver&) {
    constexpr auto& names = EnumValues<T>::names;
    const bool fits = j.isInteger() && !j.negative() && j.kind() == JsonValue::Kind::Integer &&
                      j.signedValue() < static_cast<std::int64_t>(names.size());
    if (!fits) {
      std::string choices;
      for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) choices += i + 1 == names.size() ? " or " : ", ";
        choices += std::to_string(i) + " (" + std::string(names[i]) + ")";
      }
      throw FieldError("expected " + choices + (j.isInteger() ? ", not " + j.brief() : std::string()));
    }
    out = static_cast<T>(j.signedValue());
  }
};
// A text: a string, or {"en": ..., "ja": ...} for the text a player reads in either language.
template <>
struct FieldCodec<std::string> {
  static void read(std::string& out, const JsonValue& j, ReferenceResolver& resolver) {
    if (j.isObject()) {
      const JsonValue english = j.find("en"), japanese = j.find("ja");
      if (j.size() != 2 || !english.isString() || !japanese.isString())
        throw FieldError("expected a string or {\"en\": ..., \"ja\": ...}");
      const bool inJapanese = resolver.device().systemLanguage() == SystemLanguage::Japanese;
      out.assign((inJapanese ? japanese : english).string());
      return;
    }
    if (!j.isString()) throw FieldError("expected a string");
    out.assign(j.string());
  }
};

template <int N>
inline void readFloats(float* out, const JsonValue& j) {
  if (!j.isArray() || j.size() != N) throw FieldError("expected a list of " + std::to_string(N) + " numbers");
  int i = 0;
  for (const JsonValue v : j) out[i++] = readNumber<float>(v);
}
template <int N>
inline glm::vec<N, float> readVector(const JsonValue& j) {
  glm::vec<N, float> v{0.0f};
  readFloats<N>(&v.x, j);
  return v;
}
template <>
struct FieldCodec<Vec2> {
  static void read(Vec2& out, const JsonValue& j, ReferenceResolver&) { readFloats<2>(&out.x, j); }
};
template <>
struct FieldCodec<Vec3> {
  static void read(Vec3& out, const JsonValue& j, ReferenceResolver&) { readFloats<3>(&out.x, j); }
};
template <>
struct FieldCodec<Vec4> {
  static void read(Vec4& out, const JsonValue& j, ReferenceResolver&) { readFloats<4>(&out.x, j); }
};
// A reference to an object: its path, or null.
template <>
struct FieldCodec<GameObject*> {
  static void read(GameObject*& out, const JsonValue& j, ReferenceResolver& resolver) {
    if (j.isNull()) {
      out = nullptr;
      return;
    }
    if (!j.isString()) throw FieldError("expected the path of an object or null");
    out = resolver.resolveObject(j.string());
  }
};
// A reference to a component: the path of its object; the object's first component of that type.
template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static void read(T*& out, const JsonValue& j, ReferenceResolver& resolver) {
    GameObject* object = nullptr;
    FieldCodec<GameObject*>::read(object, j, resolver);
    if (object == nullptr) {
      out = nullptr;
      return;
    }
    out = object->getComponent<T>();
    if (out == nullptr)
      throw FieldError("object \"" + std::string(j.string()) + "\" has no component of the field's type");
  }
};
// A material: "path" (slot 0) or "path#slot" of an object with a renderer.
template <>
struct FieldCodec<Material*> {
  static void read(Material*& out, const JsonValue& j, ReferenceResolver& resolver);
};
// Button and tap bindings: [{"target": "path", "call": "Class.Operation(3)"}, ...].
template <>
struct FieldCodec<BindingList> {
  static void read(BindingList& out, const JsonValue& j, ReferenceResolver& resolver);
};
template <class T>
struct FieldCodec<std::vector<T>> {
  static void read(std::vector<T>& out, const JsonValue& j, ReferenceResolver& resolver) {
    if (!j.isArray()) throw FieldError("expected a list");
    out.clear();
    out.resize(j.size());
    std::size_t i = 0;
    for (const JsonValue entry : j) {
      try {
        // Read through a value of its own: std::vector<bool> has no bool& to its entries.
        T value{};
        FieldCodec<T>::read(value, entry, resolver);
        out[i] = std::move(value);
      } catch (const FieldError& e) {
        throw FieldError("entry " + std::to_string(i) + ": " + e.what());
      }
      ++i;
    }
  }
};
template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
  static void read(std::array<T, N>& out, const JsonValue& j, ReferenceResolver& resolver) {
    if (!j.isArray() || j.size() != N)
      throw FieldError("expected a list of " + std::to_string(N) + " entries");
    std::size_t i = 0;
    for (const JsonValue entry : j) FieldCodec<T>::read(out[i++], entry, resolver);
  }
};

struct FieldInfo {
  std::string name;
  // Read once every object of the scene exists (references, bindings); otherwise as the component is made.
  bool afterObjects = false;
  std::function<void(Component&, const JsonValue&, ReferenceResolver&)> read;
};

struct OperationInfo {
  std::string name;
  bool takesArgument = false;
  std::function<void(Behaviour&, std::optional<int>)> call;
};

// A registered class: its factory, its own fields and operations, and the class it inherits more from.
struct ClassInfo {
  std::string name;
  std::type_index type{typeid(void)};
  const ClassInfo* parent = nullptr;
  // Empty for a base that only lends its fields and operations: scenes cannot place it.
  std::function<std::unique_ptr<Component>()> create;
  bool isBehaviour = false;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;

  // Own first, then the parent's, and so on.
  const FieldInfo* field(std::string_view fieldName) const;
  const OperationInfo* operation(std::string_view operationName) const;
  // A field's place in the order fields are read: the root's fields first, then each class's in the
  // order it registered them (so that a later field may refine an earlier one, whatever the file's order).
  std::uint32_t readingOrder(const FieldInfo& f) const;
  int depth() const;
};

template <class T>
class ClassBuilder;

// Every class a scene file can name: the engine's own components (cameras, colliders, renderers, the
// user interface) and the game's behaviours, each with its factory, its scene-file fields and its
// operations. The scene loader, button and tap bindings, and delayed calls by name all go through here.
class Registry {
 public:
  // Holds the engine's components from the start ("Camera", "BoxCollider", ..., "Button").
  Registry();
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  // A new class; a name already taken is a RegistrationError.
  template <class T>
  ClassBuilder<T> add(std::string name);
  // A base that lends its fields and operations to the classes naming it as their parent.
  template <class T>
  ClassBuilder<T> addBase(std::string name);
  // Takes over a name (a test's stand-in), whether or not it was registered before.
  template <class T>
  ClassBuilder<T> replace(std::string name);

  const ClassInfo* find(std::string_view name) const;
  const ClassInfo* classOf(const Component& component) const;
  const ClassInfo* classOf(std::type_index type) const;
  // Calls a registered operation; false when the class has no operation of that name.
  bool call(Behaviour& behaviour, std::string_view operation, std::optional<int> argument = {}) const;
  std::vector<std::string> classNames() const;
  // The root every class inherits from: the "enabled" field of all components.
  const ClassInfo& root() const { return *root_; }

  // Runs a registration table once per registry: the game's tables may be asked for by every test.
  void once(void (*table)(Registry&));

 private:
  template <class T>
  friend class ClassBuilder;
  enum class Insert { New, Replace };
  template <class T>
  ClassBuilder<T> make(std::string name, bool placeable, Insert mode);
  ClassInfo& insert(ClassInfo info, Insert mode);

  std::vector<std::unique_ptr<ClassInfo>> classes_;
  std::unordered_map<std::string, ClassInfo*> byName_;
  std::unordered_map<std::type_index, ClassInfo*> byType_;
  std::vector<void (*)(Registry&)> tablesRun_;
  const ClassInfo* root_ = nullptr;
};

// The one registry of the process.
Registry& registry();

template <class T>
class ClassBuilder {
 public:
  ClassBuilder(Registry& registry, ClassInfo& info) : registry_(registry), info_(info) {}

  // Inherits the fields and operations registered for `Base`, a registered C++ base class of T.
  template <class Base>
  ClassBuilder& parent() {
    static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>, "a parent is a base class of T");
    const ClassInfo* p = registry_.classOf(std::type_index(typeid(Base)));
    if (p == nullptr)
      throw RegistrationError(info_.name + ": its parent class is not registered (register it first)");
    info_.parent = p;
    return *this;
  }

  // A member of T (or of a base of T) read with its type's FieldCodec.
  template <class M, class Owner>
  ClassBuilder& field(std::string name, M Owner::*member) {
    static_assert(std::is_base_of_v<Owner, T>);
    // A behaviour's fields may refer to anything in the scene, so all of them wait for every object.
    return reader(
        std::move(name), std::is_base_of_v<Behaviour, T>,
        [member](T& t, const JsonValue& j, ReferenceResolver& r) { FieldCodec<M>::read(t.*member, j, r); });
  }
  // A whole-number member that takes `low` to `high` only.
  template <class M, class Owner>
  ClassBuilder& field(std::string name, M Owner::*member, M low, M high) {
    static_assert(std::is_base_of_v<Owner, T> && std::is_integral_v<M>);
    return reader(std::move(name), std::is_base_of_v<Behaviour, T>,
                  [member, low, high](T& t, const JsonValue& j, ReferenceResolver& r) {
                    M value{};
                    FieldCodec<M>::read(value, j, r);
                    if (value < low || value > high)
                      throw FieldError("expected a whole number from " + std::to_string(low) + " to " +
                                       std::to_string(high) + ", not " + j.brief());
                    t.*member = value;
                  });
  }
  // A member that refers to other objects of the scene (bindings, references): read once all exist.
  template <class M, class Owner>
  ClassBuilder& reference(std::string name, M Owner::*member) {
    static_assert(std::is_base_of_v<Owner, T>);
    return reader(std::move(name), true, [member](T& t, const JsonValue& j, ReferenceResolver& r) {
      FieldCodec<M>::read(t.*member, j, r);
    });
  }
  // A field read by a function of its own: f(T&, const JsonValue&, ReferenceResolver&).
  template <class F>
  ClassBuilder& reader(std::string name, bool afterObjects, F f) {
    info_.fields.push_back({std::move(name), afterObjects,
                            [f = std::move(f)](Component& c, const JsonValue& j, ReferenceResolver& r) {
                              f(static_cast<T&>(c), j, r);
                            }});
    return *this;
  }

  ClassBuilder& op(std::string name, void (T::*fn)()) {
    return addOp(std::move(name), false, [fn](T& t, std::optional<int>) { (t.*fn)(); });
  }
  ClassBuilder& op(std::string name, void (T::*fn)(int)) {
    return addOp(std::move(name), true, [fn](T& t, std::optional<int> a) { (t.*fn)(a.value_or(0)); });
  }
  // A timed sequence started by name.
  ClassBuilder& op(std::string name, Routine (T::*fn)()) {
    return addOp(std::move(name), false, [fn](T& t, std::optional<int>) { t.startSequence((t.*fn)()); });
  }
  ClassBuilder& op(std::string name, Routine (T::*fn)(int)) {
    return addOp(std::move(name), true,
                 [fn](T& t, std::optional<int> a) { t.startSequence((t.*fn)(a.value_or(0))); });
  }
  // Made by `make` (returning a std::unique_ptr<T>) instead of T's default constructor.
  template <class F>
  ClassBuilder& factory(F make) {
    info_.create = [make = std::move(make)] { return std::unique_ptr<Component>(make()); };
    return *this;
  }

 private:
  template <class F>
  ClassBuilder& addOp(std::string name, bool takesArgument, F f) {
    static_assert(std::is_base_of_v<Behaviour, T>, "only behaviours have operations");
    info_.operations.push_back(
        {std::move(name), takesArgument,
         [f = std::move(f)](Behaviour& b, std::optional<int> a) { f(static_cast<T&>(b), a); }});
    return *this;
  }

  Registry& registry_;
  ClassInfo& info_;
};

template <class T>
ClassBuilder<T> Registry::make(std::string name, bool placeable, Insert mode) {
  static_assert(std::is_base_of_v<Component, T>, "only components are registered");
  ClassInfo info;
  info.name = std::move(name);
  info.type = std::type_index(typeid(T));
  info.parent = root_;
  info.isBehaviour = std::is_base_of_v<Behaviour, T>;
  if constexpr (std::is_default_constructible_v<T>)
    if (placeable) info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  return ClassBuilder<T>(*this, insert(std::move(info), mode));
}

template <class T>
ClassBuilder<T> Registry::add(std::string name) {
  static_assert(std::is_default_constructible_v<T>,
                "a class that scenes cannot make is registered with addBase");
  return make<T>(std::move(name), true, Insert::New);
}

template <class T>
ClassBuilder<T> Registry::addBase(std::string name) {
  return make<T>(std::move(name), false, Insert::New);
}

template <class T>
ClassBuilder<T> Registry::replace(std::string name) {
  return make<T>(std::move(name), true, Insert::Replace);
}

}  // namespace ff
