#include "engine/physics/collider.h"

#include <cmath>
#include <fmt/format.h>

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

namespace {

// The box is the object's scale: a side of zero or less, or one too large to hold, gives a box
// that Bullet cannot place and that nothing would meet.
std::string checkSize(const Collider& c) {
  const glm::vec3 size = c.transform().lossyScale();
  bool fits = true;
  for (int i = 0; i < 3; ++i) fits = fits && std::isfinite(size[i]) && size[i] > 0.0f;
  if (fits) return {};
  return fmt::format(
      "its box is {} x {} x {} (the scale of its object and the objects above it); a collider needs sides "
      "above zero",
      size.x, size.y, size.z);
}

}  // namespace

// Engine components come first among the wakes of a frame, so the game's own wakes find the
// physics world already filled.
ENG_REGISTER(Collider) { c.field("isTrigger", &Collider::isTrigger).check(&checkSize).order(-1000); }

}  // namespace eng
