#pragma once
// The one registry of behaviour classes: their names, authored fields and the methods that may be
// called by name. It serves content loading, cloning, calling by name and the state dump.
//
//   ENG_REGISTER(Spinner) {
//     c.field("speed", &Spinner::speed).method("Reverse", &Spinner::Reverse);
//   }
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/field_limits.h"
#include "engine/scene/field_traits.h"
#include "engine/scene/value.h"

namespace eng {

class Behaviour;

struct FieldInfo {
  std::string name;
  std::function<void(Behaviour&, const Json&, LoadContext&)> load;
  std::function<Json(const Behaviour&)> dump;
  std::function<void(Behaviour& to, const Behaviour& from, const CloneMap&)> copy;
  FieldLimits limits;

  // Sets the field from content, holding it to its limits; throws FieldError.
  void read(Behaviour& b, const Json& j, LoadContext& ctx) const;
};

struct MethodInfo {
  std::string name;
  int arity = 0;
  std::function<void(Behaviour&, const Value&)> call;
};

// Which call points a class overrides, so the frame loop only visits behaviours that do work.
struct CallPoints {
  bool update = false;
  bool fixedUpdate = false;
  bool lateUpdate = false;
};

struct ClassInfo {
  std::string name;
  const ClassInfo* base = nullptr;
  // Lower runs earlier among wakes and starts of the same frame; the default is 0.
  int order = 0;
  CallPoints callPoints;
  std::function<std::unique_ptr<Behaviour>()> create;
  std::vector<FieldInfo> fields;
  std::unordered_map<std::string, MethodInfo> methods;
  // Checks of a component as a whole once content has set its fields; each gives the problem it
  // finds, or an empty text.
  std::vector<std::function<std::string(const Behaviour&)>> checks;

  const FieldInfo* findField(std::string_view n) const;
  const MethodInfo* findMethod(std::string_view n) const;
  bool isA(const ClassInfo& other) const;
  bool isA(std::string_view otherName) const;
};

template <class T>
class ClassBuilder;

class ClassRegistry {
 public:
  // Registers T under a name; the description runs once, when the registry is first used.
  template <class T>
  static bool add(std::string name, void (*describe)(ClassBuilder<T>&));
  // The class info for T; a class used without registering gets a nameless entry of its own.
  template <class T>
  static const ClassInfo& of();
  static const ClassInfo* find(std::string_view name);
  static std::vector<const ClassInfo*> all();

 private:
  struct Entry {
    std::unique_ptr<ClassInfo> info;
    std::function<void(ClassInfo&)> describe;
    bool described = false;
  };
  static Entry& entryFor(std::type_index type);
  static ClassInfo& describeOnce(Entry& entry);
  static std::unordered_map<std::type_index, Entry>& entries();
  static std::unordered_map<std::string, std::type_index>& byName();
  template <class U>
  friend class ClassBuilder;
};

template <class T>
CallPoints callPointsOf();

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <class M>
  ClassBuilder& field(const char* name, M T::*member) {
    FieldInfo f;
    f.name = name;
    f.load = [member](Behaviour& b, const Json& j, LoadContext& ctx) {
      FieldTraits<M>::load(static_cast<T&>(b).*member, j, ctx);
    };
    f.dump = [member](const Behaviour& b) { return FieldTraits<M>::dump(static_cast<const T&>(b).*member); };
    f.copy = [member](Behaviour& to, const Behaviour& from, const CloneMap& map) {
      FieldTraits<M>::copy(static_cast<T&>(to).*member, static_cast<const T&>(from).*member, map);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class C>
    requires std::is_base_of_v<C, T>
  ClassBuilder& method(const char* name, void (C::*fn)()) {
    info_.methods[name] = MethodInfo{name, 0, [fn](Behaviour& b, const Value&) { (static_cast<T&>(b).*fn)(); }};
    return *this;
  }

  template <class C, class A>
    requires std::is_base_of_v<C, T>
  ClassBuilder& method(const char* name, void (C::*fn)(A)) {
    using Arg = std::remove_cvref_t<A>;
    info_.methods[name] =
        MethodInfo{name, 1, [fn](Behaviour& b, const Value& v) { (static_cast<T&>(b).*fn)(valueAs<Arg>(v)); }};
    return *this;
  }

  // Takes over the fields and methods of a registered base class.
  template <class B>
    requires std::is_base_of_v<B, T>
  ClassBuilder& inherits() {
    const ClassInfo& b = ClassRegistry::of<B>();
    info_.base = &b;
    info_.fields.insert(info_.fields.begin(), b.fields.begin(), b.fields.end());
    for (const auto& [n, m] : b.methods) info_.methods.emplace(n, m);
    info_.checks.insert(info_.checks.begin(), b.checks.begin(), b.checks.end());
    return *this;
  }

  // Limits of the field described last (field_limits.h).
  ClassBuilder& within(double min, double max) {
    info_.fields.back().limits.min = min;
    info_.fields.back().limits.max = max;
    return *this;
  }
  ClassBuilder& atLeast(double min) {
    info_.fields.back().limits.min = min;
    return *this;
  }
  ClassBuilder& ascending() {
    info_.fields.back().limits.ascending = true;
    return *this;
  }

  // A check of the loaded component as a whole: the problem it finds, or an empty text.
  ClassBuilder& check(std::string (*fn)(const T&)) {
    info_.checks.push_back([fn](const Behaviour& b) { return fn(static_cast<const T&>(b)); });
    return *this;
  }

  ClassBuilder& order(int o) {
    info_.order = o;
    return *this;
  }

 private:
  ClassInfo& info_;
};

}  // namespace eng

#include "engine/scene/class_registry_impl.h"

#define ENG_REGISTER(T)                                                              \
  static void eng_describe_##T(::eng::ClassBuilder<T>& c);                           \
  [[maybe_unused]] static const bool eng_registered_##T =                            \
      ::eng::ClassRegistry::add<T>(#T, &eng_describe_##T);                           \
  static void eng_describe_##T([[maybe_unused]] ::eng::ClassBuilder<T>& c)
