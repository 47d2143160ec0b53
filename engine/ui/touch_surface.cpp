/*
 * Keeps a list of the enabled surfaces and passes each phase of a touch to the behaviours on the
 * surface's own object. The down phase looks up the named methods, and held and up reuse what it
 * found, so named methods hear nothing until a down has been reported. Named methods run before
 * the TouchListener calls, and both loops end as soon as a call hides or destroys the surface.
 */
#include "engine/ui/touch_surface.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"

namespace eng {
namespace {

std::vector<Ref<TouchSurface>>& shown() {
  static std::vector<Ref<TouchSurface>> list;
  return list;
}

}  // namespace

ENG_REGISTER(TouchSurface) { TouchSurface::describe(c); }

void TouchSurface::describe(ClassBuilder<TouchSurface>& c) {
  c.field("downMethod", &TouchSurface::downMethod_)
      .field("heldMethod", &TouchSurface::heldMethod_)
      .field("upMethod", &TouchSurface::upMethod_);
}

void TouchSurface::awake() {
  // In the order of Phase, like methodOf, so one index gives both the field's name and its value.
  static constexpr const char* kFields[3] = {"downMethod", "heldMethod", "upMethod"};
  const GameObject& self = gameObject();
  for (int p = 0; p < 3; ++p) {
    if (methodOf(p).empty()) continue;
    bool found = false;
    for (int i = 0; i < self.componentCount() && !found; ++i)
      found = self.component(i)->alive() && self.component(i)->classInfo().findMethod(methodOf(p));
    // A wrong name is only logged; the other methods and the listeners still work.
    if (!found)
      log::error("TouchSurface on '{}': {} \"{}\" is a method of no behaviour on the object", objectPath(&self),
                 kFields[p], methodOf(p));
  }
}

void TouchSurface::onEnable() { shown().emplace_back(this); }

void TouchSurface::onDisable() {
  std::erase_if(shown(), [this](const Ref<TouchSurface>& s) { return !s || s.get() == this; });
}

const std::vector<TouchSurface*>& TouchSurface::shownSurfaces() {
  static std::vector<TouchSurface*> list;
  list.clear();
  std::erase_if(shown(), [](const Ref<TouchSurface>& s) { return !s; });
  for (const auto& s : shown()) list.push_back(s.get());
  return list;
}

void TouchSurface::resolveMethods() {
  const GameObject& self = gameObject();
  for (int p = 0; p < 3; ++p) {
    bound_[p].clear();
    if (methodOf(p).empty()) continue;
    for (int i = 0; i < self.componentCount(); ++i) {
      Behaviour* b = self.component(i);
      if (!b->alive()) continue;
      // There is no break after a match: several behaviours with the method are all bound, in
      // component order.
      if (const MethodInfo* m = b->classInfo().findMethod(methodOf(p))) bound_[p].emplace_back(b, m);
    }
  }
}

void TouchSurface::report(Phase phase, glm::vec2 screen) {
  if (phase == Phase::down) resolveMethods();
  // A called method may destroy this surface, so the reference is tested before
  // isActiveAndEnabled() touches the object again.
  const Ref<TouchSurface> self(this);
  for (const auto& [behaviour, method] : bound_[int(phase)]) {
    // Bindings last from the down to the up, and a behaviour may be destroyed or disabled in
    // between.
    if (Behaviour* b = behaviour.get(); b && b->isActiveAndEnabled()) method->call(*b, {});
    if (!self || !isActiveAndEnabled()) return;  // the call hid or destroyed the surface
  }
  const GameObject& object = gameObject();
  for (int i = 0; i < object.componentCount(); ++i) {
    Behaviour* b = object.component(i);
    auto* listener = dynamic_cast<TouchListener*>(b);
    if (!listener || !b->isActiveAndEnabled()) continue;
    switch (phase) {
      case Phase::down: listener->touchDown(screen); break;
      case Phase::held: listener->touchHeld(screen); break;
      case Phase::up: listener->touchUp(screen); break;
    }
    if (!self || !isActiveAndEnabled()) return;
  }
}

}  // namespace eng
