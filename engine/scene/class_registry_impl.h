#pragma once
// Template definitions of the class registry; they need the complete Behaviour.
#include "engine/scene/behaviour.h"

namespace eng {

template <class T>
CallPoints callPointsOf() {
  // A class that does not override a call point sees the base's member type.
  CallPoints p;
  p.update = !std::is_same_v<decltype(&T::update), void (Behaviour::*)()>;
  p.fixedUpdate = !std::is_same_v<decltype(&T::fixedUpdate), void (Behaviour::*)()>;
  p.lateUpdate = !std::is_same_v<decltype(&T::lateUpdate), void (Behaviour::*)()>;
  return p;
}

template <class T>
void prepareEntry(ClassInfo& info) {
  if (info.create) return;
  info.create = [] { return std::unique_ptr<Behaviour>(new T()); };
  info.callPoints = callPointsOf<T>();
}

template <class T>
bool ClassRegistry::add(std::string name, void (*describe)(ClassBuilder<T>&)) {
  Entry& e = entryFor(typeid(T));
  prepareEntry<T>(*e.info);
  e.info->name = name;
  e.describe = [describe](ClassInfo& info) {
    ClassBuilder<T> builder(info);
    describe(builder);
  };
  byName().insert_or_assign(std::move(name), std::type_index(typeid(T)));
  return true;
}

template <class T>
const ClassInfo& ClassRegistry::of() {
  Entry& e = entryFor(typeid(T));
  prepareEntry<T>(*e.info);
  if (e.info->name.empty()) e.info->name = typeid(T).name();
  return describeOnce(e);
}

}  // namespace eng
