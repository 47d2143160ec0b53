#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"

namespace eng {

Collider::~Collider() {
  if (entry_) entry_->world->drop(*this);
  if (PhysicsWorld* world = PhysicsWorld::of(gameObject().world())) world->forgetPending(*this);
}

void Collider::onEnable() {
  if (PhysicsWorld* world = PhysicsWorld::of(gameObject().world())) world->add(*this);
}

void Collider::onDisable() {
  if (entry_) entry_->world->remove(*this);
}

Bounds Collider::bounds() const { return OrientedBox::fromMatrix(transform().localToWorld()).bounds(); }

RigidBody* Collider::attachedRigidBody() const { return entry_ && entry_->body ? entry_->body->body : nullptr; }

// Engine components come first among the wakes of a frame, so the game's own wakes find the
// physics world already filled.
ENG_REGISTER(Collider) { c.field("isTrigger", &Collider::isTrigger).order(-1000); }

}  // namespace eng
