/*
 * Ties the component to its BodyEntry in the physics world: enabling asks the world to add it,
 * disabling or destruction to remove it. While entry_ is null, the calls do nothing and the
 * getters give zero or false. Calls that change motion keep one order: settle hands over changed
 * settings, a kinematic body stops there, and wake comes before the change itself.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

namespace eng {

RigidBody::~RigidBody() {
  if (entry_) entry_->world->remove(*this);
}

void RigidBody::onEnable() {
  if (PhysicsWorld* world = PhysicsWorld::of(gameObject().world())) world->add(*this);
}

void RigidBody::onDisable() {
  if (entry_) entry_->world->remove(*this);
}

glm::vec3 RigidBody::velocity() const { return entry_ ? toGlm(entry_->rb->getLinearVelocity()) : glm::vec3(0.0f); }

void RigidBody::setVelocity(const glm::vec3& velocity) {
  if (!entry_) return;
  // Settled first, so an axis frozen just before this call already counts in the factor below.
  entry_->world->settle(*entry_);
  if (isKinematic) return;
  entry_->world->wake(*entry_);
  // Bullet's setter doesn't apply the factor itself. With a factor of (0, 1, 1), a velocity of (3,
  // 5, 0) becomes (0, 5, 0).
  entry_->rb->setLinearVelocity(toBt(velocity) * entry_->rb->getLinearFactor());
}

glm::vec3 RigidBody::angularVelocity() const {
  return entry_ ? glm::degrees(toGlm(entry_->rb->getAngularVelocity())) : glm::vec3(0.0f);
}

// Degrees outside, radians in Bullet: 180 is handed over as about 3.14.
void RigidBody::setAngularVelocity(const glm::vec3& degreesPerSecond) {
  if (!entry_) return;
  entry_->world->settle(*entry_);
  if (isKinematic) return;
  entry_->world->wake(*entry_);
  entry_->rb->setAngularVelocity(toBt(glm::radians(degreesPerSecond)) * entry_->rb->getAngularFactor());
}

void RigidBody::addForce(const glm::vec3& amount, ForceMode mode) {
  if (!entry_) return;
  entry_->world->settle(*entry_);
  if (isKinematic) return;
  btRigidBody& rb = *entry_->rb;
  entry_->world->wake(*entry_);
  switch (mode) {
    case ForceMode::force: rb.applyCentralForce(toBt(amount)); break;
    // Dividing by the inverse mass multiplies by the mass: at mass 4, an acceleration of 2 becomes
    // a force of 8.
    case ForceMode::acceleration: rb.applyCentralForce(toBt(amount) / rb.getInvMass()); break;
    case ForceMode::impulse: rb.applyCentralImpulse(toBt(amount)); break;
    // The force and impulse calls apply the linear factor themselves; setting the velocity
    // doesn't, so it is multiplied in here.
    case ForceMode::velocityChange: rb.setLinearVelocity(rb.getLinearVelocity() + toBt(amount) * rb.getLinearFactor()); break;
  }
}

void RigidBody::sleep() {
  if (entry_) entry_->world->putToSleep(*entry_);
}

void RigidBody::wakeUp() {
  if (entry_) entry_->world->wake(*entry_);
}

// Read from Bullet's activation state, so it also covers bodies that Bullet put to sleep by
// itself.
bool RigidBody::isSleeping() const { return entry_ && !entry_->rb->isActive(); }

ENG_REGISTER(RigidBody) {
  c.field("mass", &RigidBody::mass)
      .field("isKinematic", &RigidBody::isKinematic)
      .field("useGravity", &RigidBody::useGravity)
      .field("interpolate", &RigidBody::interpolate)
      .field("neverSleep", &RigidBody::neverSleep)
      .field("freezePositionX", &RigidBody::freezePositionX)
      .field("freezePositionY", &RigidBody::freezePositionY)
      .field("freezePositionZ", &RigidBody::freezePositionZ)
      .field("freezeRotation", &RigidBody::freezeRotation)
      .order(-1000);
}

}  // namespace eng
