#pragma once
// How each kind of authored field is read from content, written to the state dump and copied by
// a clone. A field type is supported when FieldTraits has a specialisation for it.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

namespace eng {

class GameObject;
class Behaviour;
struct ClassInfo;

using Json = nlohmann::json;

// A field value that does not fit its field; the loader adds the file and JSON path.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Maps the objects and components of a cloned tree to their copies; anything outside maps to itself.
class CloneMap {
 public:
  void add(const Object* from, Object* to) { map_[from] = to; }
  template <class T>
  T* map(T* p) const {
    if (!p) return nullptr;
    auto it = map_.find(p);
    return it == map_.end() ? p : static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

// What field loaders need while a tree of objects is read from content.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // An object of the tree being loaded, by a path of names ("Body/Collider"; "." for the root).
  virtual GameObject* resolvePath(std::string_view path) = 0;
  // A loaded template's root object.
  virtual GameObject* findTemplate(std::string_view name) = 0;
};

// The path the state dump uses for an object; defined by the world.
std::string objectPath(const GameObject* object);
// The component of a class, or one derived from it, on an object; defined with GameObject.
Behaviour* findComponentByClass(GameObject* object, std::string_view className);
GameObject* ownerOf(const Behaviour* behaviour);
const ClassInfo* classInfoOf(const Behaviour* behaviour);

// A template (an authored object tree that is cloned at run time), named in content by its name.
struct Template {
  Ref<GameObject> root;
  std::string name;
  explicit operator bool() const { return bool(root); }
};

// Enumerations list their value names once; content and the dump use the names.
template <class E>
struct EnumNames;  // specialise with: static constexpr std::array<std::string_view, N> names{...};

template <class T, class = void>
struct FieldTraits;

// A JSON number as a float; FieldError when it is not a number or a float cannot hold it.
float readFloat(const Json& j);
// Whether the JSON value is a number a float holds.
bool holdsFloat(const Json& j);

// Whether the JSON value is a whole number that T holds.
template <class T>
bool holdsWhole(const Json& j) {
  if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<T>::max());
  if (!j.is_number_integer()) return false;
  const std::int64_t v = j.get<std::int64_t>();
  if (v < 0) return std::is_signed_v<T> && v >= std::int64_t(std::numeric_limits<T>::min());
  return std::uint64_t(v) <= std::uint64_t(std::numeric_limits<T>::max());
}

template <class T>
struct BasicFieldTraits {
  static Json dump(const T& v) { return Json(v); }
  static void copy(T& to, const T& from, const CloneMap&) { to = from; }
};

template <>
struct FieldTraits<bool> : BasicFieldTraits<bool> {
  static void load(bool& out, const Json& j, LoadContext&) {
    if (!j.is_boolean()) throw FieldError("expected true or false");
    out = j.get<bool>();
  }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : BasicFieldTraits<T> {
  static void load(T& out, const Json& j, LoadContext&) {
    if (!holdsWhole<T>(j))
      throw FieldError("expected a whole number from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                       std::to_string(std::numeric_limits<T>::max()));
    out = j.get<T>();
  }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> : BasicFieldTraits<T> {
  static void load(T& out, const Json& j, LoadContext&) {
    if constexpr (std::is_same_v<T, float>) {
      out = readFloat(j);
    } else {
      if (!j.is_number()) throw FieldError("expected a number");
      out = j.get<T>();
    }
  }
};

template <>
struct FieldTraits<std::string> : BasicFieldTraits<std::string> {
  static void load(std::string& out, const Json& j, LoadContext&) {
    if (!j.is_string()) throw FieldError("expected a text in quotes");
    out = j.get<std::string>();
  }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void load(E& out, const Json& j, LoadContext&) {
    const auto& names = EnumNames<E>::names;
    if (j.is_string()) {
      for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == j.get<std::string>()) {
          out = E(i);
          return;
        }
    } else if (j.is_number_integer() && j.get<long long>() >= 0 && j.get<std::size_t>() < names.size()) {
      out = E(j.get<int>());
      return;
    }
    std::string expected = "expected one of";
    for (auto n : names) expected += std::string(" \"") + std::string(n) + "\"";
    throw FieldError(expected);
  }
  static Json dump(const E& v) {
    const auto& names = EnumNames<E>::names;
    const auto i = std::size_t(v);
    return i < names.size() ? Json(std::string(names[i])) : Json(int(v));
  }
  static void copy(E& to, const E& from, const CloneMap&) { to = from; }
};

template <int N>
struct VecFieldTraits {
  using V = glm::vec<N, float>;
  static void load(V& out, const Json& j, LoadContext&) {
    if (j.is_string() && N >= 3) {
      // Colours may be written "#RRGGBB" or "#RRGGBBAA".
      const std::string s = j.get<std::string>();
      const bool hex = s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
      if ((s.size() == 7 || s.size() == 9) && s[0] == '#' && hex) {
        const unsigned long bits = std::stoul(s.substr(1), nullptr, 16);
        const bool alpha = s.size() == 9;
        const unsigned long rgb = alpha ? bits >> 8 : bits;
        out[0] = float((rgb >> 16) & 0xff) / 255.0f;
        out[1] = float((rgb >> 8) & 0xff) / 255.0f;
        out[2] = float(rgb & 0xff) / 255.0f;
        if constexpr (N == 4) out[3] = alpha ? float(bits & 0xff) / 255.0f : 1.0f;
        return;
      }
    }
    if (!j.is_array() || j.size() != std::size_t(N))
      throw FieldError("expected a list of " + std::to_string(N) + " numbers" +
                       (N >= 3 ? std::string(" or a colour \"#RRGGBB\"") : std::string()));
    for (int i = 0; i < N; ++i) {
      if (!j[i].is_number()) throw FieldError("expected a list of " + std::to_string(N) + " numbers");
      out[i] = readFloat(j[i]);
    }
  }
  static Json dump(const V& v) {
    Json a = Json::array();
    for (int i = 0; i < N; ++i) a.push_back(v[i]);
    return a;
  }
  static void copy(V& to, const V& from, const CloneMap&) { to = from; }
};
template <>
struct FieldTraits<glm::vec2> : VecFieldTraits<2> {};
template <>
struct FieldTraits<glm::vec3> : VecFieldTraits<3> {};
template <>
struct FieldTraits<glm::vec4> : VecFieldTraits<4> {};

template <>
struct FieldTraits<Ref<GameObject>> {
  static void load(Ref<GameObject>& out, const Json& j, LoadContext& ctx);
  static Json dump(const Ref<GameObject>& v);
  static void copy(Ref<GameObject>& to, const Ref<GameObject>& from, const CloneMap& map);
};

// A reference to a component: "Path/To/Object" takes the first component of the field's type there,
// "Path/To/Object:ClassName" names the class.
Behaviour* resolveComponentRef(const Json& j, LoadContext& ctx, const std::function<bool(Behaviour*)>& accept,
                               std::string_view wanted);

template <class T>
struct FieldTraits<Ref<T>, std::enable_if_t<std::is_base_of_v<Behaviour, T>>> {
  static void load(Ref<T>& out, const Json& j, LoadContext& ctx) {
    Behaviour* b = resolveComponentRef(j, ctx, [](Behaviour* c) { return dynamic_cast<T*>(c) != nullptr; },
                                       "component of the field's type");
    out = dynamic_cast<T*>(b);
  }
  static Json dump(const Ref<T>& v) {
    if (!v) return nullptr;
    return objectPath(ownerOf(v.get()));
  }
  static void copy(Ref<T>& to, const Ref<T>& from, const CloneMap& map) { to = map.map(from.get()); }
};

template <>
struct FieldTraits<Template> {
  static void load(Template& out, const Json& j, LoadContext& ctx);
  static Json dump(const Template& v) { return v.root ? Json(v.name) : Json(nullptr); }
  static void copy(Template& to, const Template& from, const CloneMap&) { to = from; }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static void load(std::vector<T>& out, const Json& j, LoadContext& ctx) {
    if (!j.is_array()) throw FieldError("expected a list");
    out.clear();
    out.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      try {
        FieldTraits<T>::load(out[i], j[i], ctx);
      } catch (const FieldError& e) {
        throw FieldError("item " + std::to_string(i) + ": " + e.what());
      }
    }
  }
  static Json dump(const std::vector<T>& v) {
    Json a = Json::array();
    for (const auto& x : v) a.push_back(FieldTraits<T>::dump(x));
    return a;
  }
  static void copy(std::vector<T>& to, const std::vector<T>& from, const CloneMap& map) {
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) FieldTraits<T>::copy(to[i], from[i], map);
  }
};

}  // namespace eng
