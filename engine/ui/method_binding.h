#pragma once
// What a widget calls when it is used: the method of that name on every behaviour of the target
// object that has one (GameObject::sendMessage), with a fixed argument or the widget's own value.
//
//   "onClick": {"target": "MainCamera", "method": "ClickPlayGame", "argument": true}
//
// "argument" may be true/false, a number or a text; without it a slider passes its value, a
// toggle its state, a button nothing. Content is checked when it loads: the target must be an
// object of the same file and one of its behaviours must have the method.
#include <string>

#include "engine/scene/field_traits.h"
#include "engine/scene/game_object.h"
#include "engine/scene/value.h"

namespace eng {

struct MethodBinding {
  Ref<GameObject> target;
  std::string method;
  Value argument;  // empty: the widget's own value

  bool bound() const { return !method.empty(); }
  // Calls the method; false, logged with the widget's path, when the target is gone or none of
  // its behaviours has the method.
  bool call(const GameObject& widget, const Value& widgetValue = {}) const;
  // "Target.Method" for log lines.
  std::string describe() const;
};

template <>
struct FieldTraits<MethodBinding> {
  static void load(MethodBinding& out, const Json& j, LoadContext& ctx);
  static Json dump(const MethodBinding& v);
  static void copy(MethodBinding& to, const MethodBinding& from, const CloneMap& map);
};

}  // namespace eng
