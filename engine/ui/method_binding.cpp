/*
 * Turns the use of a widget into a method call by name on a target object, and moves such bindings
 * between JSON, memory and clones. Loading checks the keys, the target, the method and the
 * argument's type, so a bad binding raises a FieldError that names the faulty key. The call still
 * handles a lost target or method, since either can change after loading; it then logs a warning
 * and returns false. An empty method name marks an unbound binding, which is dumped as null and
 * loaded back from null.
 */
#include "engine/ui/method_binding.h"

#include <limits>

#include "engine/base/log.h"

namespace eng {
namespace {

// Components that are no longer alive don't count, even if their class has the method.
bool hasMethod(const GameObject& object, std::string_view method) {
  for (int i = 0; i < object.componentCount(); ++i) {
    const Behaviour* b = object.component(i);
    if (b->alive() && b->classInfo().findMethod(method)) return true;
  }
  return false;
}

std::string behaviourNames(const GameObject& object) {
  std::string names;
  for (int i = 0; i < object.componentCount(); ++i)
    if (object.component(i)->alive()) names += (names.empty() ? "" : ", ") + object.component(i)->classInfo().name;
  return names.empty() ? "none" : names;
}

}  // namespace

bool MethodBinding::call(const GameObject& widget, const Value& widgetValue) const {
  if (!bound()) return false;
  GameObject* t = target.get();
  if (!t) {
    log::warning("'{}': the target of {} is gone", objectPath(&widget), method);
    return false;
  }
  // Tests the type held, not its value, so a fixed false, 0 or empty text still overrides the
  // widget's own value.
  const bool fixed = !std::holds_alternative<std::monostate>(argument);
  if (t->sendMessage(method, fixed ? argument : widgetValue)) return true;
  log::warning("'{}': no behaviour of '{}' has a method {}", objectPath(&widget), objectPath(t), method);
  return false;
}

std::string MethodBinding::describe() const {
  return (target ? objectPath(target.get()) : std::string("(gone)")) + "." + method;
}

void FieldTraits<MethodBinding>::load(MethodBinding& out, const Json& j, LoadContext& ctx) {
  if (j.is_null()) {
    out = {};
    return;
  }
  if (!j.is_object()) throw FieldError(R"(expected {"target": PATH, "method": NAME, "argument": VALUE})");
  for (const auto& [key, value] : j.items())
    if (key != "target" && key != "method" && key != "argument")
      throw FieldError("unknown key \"" + key + "\"; a binding takes target, method and argument");
  if (!j.contains("method") || !j["method"].is_string() || j["method"].get<std::string>().empty())
    throw FieldError("method: expected the name of the method to call, in quotes");
  if (!j.contains("target") || j["target"].is_null())
    throw FieldError("target: expected the path of the object whose behaviour has the method");
  // Filled apart from `out`, so an error thrown below leaves the caller's binding as it was.
  MethodBinding b;
  b.method = j["method"].get<std::string>();
  try {
    FieldTraits<Ref<GameObject>>::load(b.target, j["target"], ctx);
  } catch (const FieldError& e) {
    throw FieldError(std::string("target: ") + e.what());
  }
  if (!hasMethod(*b.target, b.method))
    throw FieldError("method: no behaviour of \"" + j["target"].get<std::string>() + "\" has a method \"" + b.method +
                     "\" (its behaviours: " + behaviourNames(*b.target) + ")");
  if (j.contains("argument")) {
    // Integers are tested before numbers in general, because is_number is true for both: 5 becomes
    // an int, 5.0 a float, and 3000000000 is refused rather than rounded into a float.
    const Json& a = j["argument"];
    if (a.is_boolean())
      b.argument = a.get<bool>();
    else if (a.is_number_integer() && holdsWhole<int>(a))
      b.argument = a.get<int>();
    else if (a.is_number_integer())
      throw FieldError("argument: a whole number must lie within 32 bits");
    else if (a.is_number() && holdsFloat(a))
      b.argument = a.get<float>();
    else if (a.is_number())
      throw FieldError("argument: the number " + a.dump() + " is beyond what a float holds");
    else if (a.is_string())
      b.argument = a.get<std::string>();
    else
      throw FieldError("argument: expected true or false, a number or a text");
  }
  out = std::move(b);
}

Json FieldTraits<MethodBinding>::dump(const MethodBinding& v) {
  if (!v.bound()) return nullptr;
  Json j{{"target", FieldTraits<Ref<GameObject>>::dump(v.target)}, {"method", v.method}};
  // An empty argument writes no key at all; load would refuse a null one.
  std::visit(
      [&](const auto& a) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(a)>, std::monostate>) j["argument"] = a;
      },
      v.argument);
  return j;
}

void FieldTraits<MethodBinding>::copy(MethodBinding& to, const MethodBinding& from, const CloneMap& map) {
  // Goes through the clone map, while the method and argument are copied unchanged.
  to.target = map.map(from.target.get());
  to.method = from.method;
  to.argument = from.argument;
}

}  // namespace eng
