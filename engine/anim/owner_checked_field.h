#pragma once
// A field whose value must fit the object tree of the component that holds it: clips name
// children and properties of the animated object. The check runs as the field loads, when the
// whole tree of the file exists, so a mistake stops the start with the content file and JSON path
// that placed the component, rather than showing up later as a pose that never moves.
//
// The component points the field at itself as it is made: `OwnerCheckedField<T> clips{{}, this};`
// and provides `void checkAgainstTree(const T&, GameObject&)` (found by argument lookup), which
// throws FieldError.
#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"

namespace eng {

template <class T>
struct OwnerCheckedField {
  T value{};
  Behaviour* owner = nullptr;
};

template <class T>
struct FieldTraits<OwnerCheckedField<T>> {
  static void load(OwnerCheckedField<T>& out, const Json& j, LoadContext& ctx) {
    FieldTraits<T>::load(out.value, j, ctx);
    if (out.owner) checkAgainstTree(out.value, out.owner->gameObject());
  }
  static Json dump(const OwnerCheckedField<T>& v) { return FieldTraits<T>::dump(v.value); }
  // The copy keeps its own owner.
  static void copy(OwnerCheckedField<T>& to, const OwnerCheckedField<T>& from, const CloneMap& map) {
    FieldTraits<T>::copy(to.value, from.value, map);
  }
};

}  // namespace eng
