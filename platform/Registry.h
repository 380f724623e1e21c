#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Mesh.h"

namespace ff {

// A scene-file value that does not fit its field. The loader adds the file, object and field.
struct FieldError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Resolves references written in scene files to objects of the scene being loaded.
class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;
  // A path of names from a root ("Elevator/Car/doorL"), or the unique object of that exact name.
  virtual GameObject* resolveObject(std::string_view reference) = 0;
  // Whether the device is set to Japanese: a text field given in both languages takes that one.
  virtual bool japanese() const { return false; }
};

// How a field of each C++ type is read from a scene file.
template <class T, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static void read(bool& out, const nlohmann::json& j, ReferenceResolver&) {
    if (!j.is_boolean()) throw FieldError("expected true or false");
    out = j.get<bool>();
  }
};
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void read(T& out, const nlohmann::json& j, ReferenceResolver&) {
    if (!j.is_number_integer()) throw FieldError("expected a whole number");
    out = j.get<T>();
  }
};
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void read(T& out, const nlohmann::json& j, ReferenceResolver&) {
    if (!j.is_number()) throw FieldError("expected a number");
    out = j.get<T>();
  }
};
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static void read(T& out, const nlohmann::json& j, ReferenceResolver&) {
    if (!j.is_number_integer()) throw FieldError("expected the number of an enumeration value");
    out = static_cast<T>(j.get<int>());
  }
};
// A text: a string, or {"en": ..., "ja": ...} for the text a player reads in either language.
template <>
struct FieldCodec<std::string> {
  static void read(std::string& out, const nlohmann::json& j, ReferenceResolver& resolver) {
    if (j.is_object()) {
      const char* language = resolver.japanese() ? "ja" : "en";
      if (j.size() != 2 || !j.contains("en") || !j.contains("ja") || !j["en"].is_string() ||
          !j["ja"].is_string())
        throw FieldError("expected a string or {\"en\": ..., \"ja\": ...}");
      out = j[language].get<std::string>();
      return;
    }
    if (!j.is_string()) throw FieldError("expected a string");
    out = j.get<std::string>();
  }
};
template <int N>
inline void readFloats(float* out, const nlohmann::json& j) {
  if (!j.is_array() || j.size() != N)
    throw FieldError("expected a list of " + std::to_string(N) + " numbers");
  for (int i = 0; i < N; ++i) {
    if (!j[static_cast<std::size_t>(i)].is_number()) throw FieldError("expected numbers");
    out[i] = j[static_cast<std::size_t>(i)].get<float>();
  }
}
template <>
struct FieldCodec<Vec2> {
  static void read(Vec2& out, const nlohmann::json& j, ReferenceResolver&) { readFloats<2>(&out.x, j); }
};
template <>
struct FieldCodec<Vec3> {
  static void read(Vec3& out, const nlohmann::json& j, ReferenceResolver&) { readFloats<3>(&out.x, j); }
};
template <>
struct FieldCodec<Vec4> {
  static void read(Vec4& out, const nlohmann::json& j, ReferenceResolver&) { readFloats<4>(&out.x, j); }
};
// A reference to an object: its path, or null.
template <>
struct FieldCodec<GameObject*> {
  static void read(GameObject*& out, const nlohmann::json& j, ReferenceResolver& resolver) {
    if (j.is_null()) {
      out = nullptr;
      return;
    }
    if (!j.is_string()) throw FieldError("expected the path of an object or null");
    out = resolver.resolveObject(j.get<std::string>());
  }
};
// A reference to a component: the path of its object; the object's first component of that type.
template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static void read(T*& out, const nlohmann::json& j, ReferenceResolver& resolver) {
    GameObject* object = nullptr;
    FieldCodec<GameObject*>::read(object, j, resolver);
    if (object == nullptr) {
      out = nullptr;
      return;
    }
    out = object->getComponent<T>();
    if (out == nullptr)
      throw FieldError("object \"" + j.get<std::string>() + "\" has no component of the field's type");
  }
};
// A material: "path" (slot 0) or "path#slot" of an object with a renderer.
template <>
struct FieldCodec<Material*> {
  static void read(Material*& out, const nlohmann::json& j, ReferenceResolver& resolver);
};
template <class T>
struct FieldCodec<std::vector<T>> {
  static void read(std::vector<T>& out, const nlohmann::json& j, ReferenceResolver& resolver) {
    if (!j.is_array()) throw FieldError("expected a list");
    out.clear();
    out.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      try {
        // Read through a value of its own: std::vector<bool> has no bool& to its entries.
        T value{};
        FieldCodec<T>::read(value, j[i], resolver);
        out[i] = std::move(value);
      } catch (const FieldError& e) {
        throw FieldError("entry " + std::to_string(i) + ": " + e.what());
      }
    }
  }
};
template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
  static void read(std::array<T, N>& out, const nlohmann::json& j, ReferenceResolver& resolver) {
    if (!j.is_array() || j.size() != N)
      throw FieldError("expected a list of " + std::to_string(N) + " entries");
    for (std::size_t i = 0; i < N; ++i) FieldCodec<T>::read(out[i], j[i], resolver);
  }
};

struct FieldInfo {
  std::string name;
  std::function<void(Behaviour&, const nlohmann::json&, ReferenceResolver&)> read;
};

struct OperationInfo {
  std::string name;
  bool takesArgument = false;
  std::function<void(Behaviour&, std::optional<int>)> call;
};

struct ClassInfo {
  std::string name;
  std::type_index type{typeid(void)};
  std::function<std::unique_ptr<Behaviour>()> create;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;

  const FieldInfo* field(std::string_view fieldName) const;
  const OperationInfo* operation(std::string_view operationName) const;
};

template <class T>
class ClassBuilder;

// Every behaviour class by name: its factory, its scene-file fields and its operations. The scene
// loader, button and tap bindings, and delayed calls by name all go through here.
class Registry {
 public:
  template <class T>
  ClassBuilder<T> add(std::string name);

  const ClassInfo* find(std::string_view name) const;
  const ClassInfo* classOf(const Behaviour& behaviour) const;
  // Calls a registered operation; false when the class has no operation of that name.
  bool call(Behaviour& behaviour, std::string_view operation, std::optional<int> argument = {}) const;
  std::vector<std::string> classNames() const;

 private:
  template <class T>
  friend class ClassBuilder;
  ClassInfo& insert(ClassInfo info);

  std::vector<std::unique_ptr<ClassInfo>> classes_;
  std::unordered_map<std::string, ClassInfo*> byName_;
  std::unordered_map<std::type_index, ClassInfo*> byType_;
};

// The one registry of the process.
Registry& registry();

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <class M>
  ClassBuilder& field(std::string name, M T::*member) {
    info_.fields.push_back(
        {std::move(name), [member](Behaviour& b, const nlohmann::json& j, ReferenceResolver& r) {
           FieldCodec<M>::read(static_cast<T&>(b).*member, j, r);
         }});
    return *this;
  }
  ClassBuilder& op(std::string name, void (T::*fn)()) {
    info_.operations.push_back(
        {std::move(name), false, [fn](Behaviour& b, std::optional<int>) { (static_cast<T&>(b).*fn)(); }});
    return *this;
  }
  ClassBuilder& op(std::string name, void (T::*fn)(int)) {
    info_.operations.push_back({std::move(name), true, [fn](Behaviour& b, std::optional<int> a) {
                                  (static_cast<T&>(b).*fn)(a.value_or(0));
                                }});
    return *this;
  }
  // A timed sequence started by name.
  ClassBuilder& op(std::string name, Routine (T::*fn)()) {
    info_.operations.push_back({std::move(name), false, [fn](Behaviour& b, std::optional<int>) {
                                  b.startSequence((static_cast<T&>(b).*fn)());
                                }});
    return *this;
  }
  ClassBuilder& op(std::string name, Routine (T::*fn)(int)) {
    info_.operations.push_back({std::move(name), true, [fn](Behaviour& b, std::optional<int> a) {
                                  b.startSequence((static_cast<T&>(b).*fn)(a.value_or(0)));
                                }});
    return *this;
  }

 private:
  ClassInfo& info_;
};

template <class T>
ClassBuilder<T> Registry::add(std::string name) {
  static_assert(std::is_base_of_v<Behaviour, T>, "only behaviours are registered");
  ClassInfo info;
  info.name = std::move(name);
  info.type = std::type_index(typeid(T));
  info.create = [] { return std::make_unique<T>(); };
  return ClassBuilder<T>(insert(std::move(info)));
}

}  // namespace ff
