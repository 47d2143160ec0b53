/*
 * Serves a component's requests by looking method names up in its class info and passing the work
 * to the world its owner belongs to. Owner and class are raw pointers that
 * GameObject::addComponent sets after construction, so a behaviour's constructor must not rely on
 * these methods. Names are resolved when a call is scheduled, so a misspelt one is logged at once
 * instead of when its time comes.
 */
#include "engine/scene/behaviour.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace eng {

Behaviour::~Behaviour() = default;

Transform& Behaviour::transform() const { return owner_->transform(); }

void Behaviour::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored before the world is told, so isActiveAndEnabled already gives the new answer during
  // that call.
  enabled_ = enabled;
  owner_->world().behaviourEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy() && alive(); }

void Behaviour::invoke(std::string_view method, float delaySeconds) {
  const MethodInfo* m = class_->findMethod(method);
  if (!m) {
    log::error("{} on '{}' has no method {} to call later", class_->name, owner_->name(), method);
    return;
  }
  World& w = owner_->world();
  w.delayedCalls().schedule(*this, *m, w.clock().time() + delaySeconds);
}

void Behaviour::invokeRepeating(std::string_view method, float firstDelay, float interval) {
  const MethodInfo* m = class_->findMethod(method);
  if (!m) {
    log::error("{} on '{}' has no method {} to call repeatedly", class_->name, owner_->name(), method);
    return;
  }
  World& w = owner_->world();
  // A negative interval counts as 0: at clock time 10, a first delay of 2 and an interval of -1
  // schedule time 12 with interval 0.
  w.delayedCalls().schedule(*this, *m, w.clock().time() + firstDelay, interval < 0.0f ? 0.0f : interval);
}

void Behaviour::cancelInvoke(std::string_view method) { owner_->world().delayedCalls().cancel(*this, method); }

void Behaviour::cancelInvoke() { owner_->world().delayedCalls().cancelAll(*this); }

bool Behaviour::callMethod(std::string_view method, const Value& argument) {
  const MethodInfo* m = class_->findMethod(method);
  if (!m) return false;
  m->call(*this, argument);
  return true;
}

void Behaviour::startRoutine(Routine routine) {
  // The enabled flag is not tested, so a disabled behaviour on a shown object can still start
  // routines.
  if (!alive() || !owner_->activeInHierarchy()) {
    log::warning("{} on '{}' cannot start a routine while its object is hidden", class_->name, owner_->name());
    return;
  }
  World& w = owner_->world();
  w.routines().start(*this, std::move(routine), w.clock());
}

void Behaviour::stopAllRoutines() { owner_->world().routines().stopAll(*this); }

}  // namespace eng
