// Contacts and triggers: which pairs touch after a step, and the enter and exit calls to the
// behaviours on both sides, made on the game thread once the step is over.
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

// The collider a manifold point belongs to: an object of its own, or a part of a body's compound
// (Bullet names the part by its child index, which follows the body's list of parts).
ColliderEntry* entryOf(const btCollisionObject& object, int partIndex) {
  if (object.getUserIndex() == int(BulletRole::collider)) return static_cast<ColliderEntry*>(object.getUserPointer());
  if (object.getUserIndex() != int(BulletRole::body)) return nullptr;
  const auto* body = static_cast<const BodyEntry*>(object.getUserPointer());
  return partIndex >= 0 && partIndex < int(body->parts.size()) ? body->parts[std::size_t(partIndex)] : nullptr;
}

}  // namespace

void PhysicsWorld::collectTouching() {
  tracker_.beginStep();
  const int manifolds = dispatcher_.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& point = m->getContactPoint(j);
      // Only points that really touch: Bullet also keeps points a little apart.
      if (point.getDistance() > 0.0f) continue;
      ColliderEntry* a = entryOf(*m->getBody0(), point.m_index0);
      ColliderEntry* b = entryOf(*m->getBody1(), point.m_index1);
      if (!a || !b || a == b) continue;
      tracker_.touching(a, a->collider->instanceId(), b, b->collider->instanceId(), a->trigger || b->trigger);
    }
  }
  tracker_.endStep(
      [this](const ContactTracker::Pair& p) {
        queue(p.trigger ? PendingEvent::Kind::triggerEnter : PendingEvent::Kind::contactEnter, p, !p.trigger);
      },
      [this](const ContactTracker::Pair& p) {
        queue(p.trigger ? PendingEvent::Kind::triggerExit : PendingEvent::Kind::contactExit, p, false);
      });
}

void PhysicsWorld::queue(PendingEvent::Kind kind, const ContactTracker::Pair& pair, bool withPoint) {
  PendingEvent e{kind, pair.a->collider, pair.b->collider, {}, {}, {}, {}, glm::vec3(0.0f)};
  e.refA = e.a;
  e.refB = e.b;
  if (pair.a->body) e.bodyA = pair.a->body->body;
  if (pair.b->body) e.bodyB = pair.b->body->body;
  if (withPoint) {
    // Worked out in the frame of the side with a body: that is the frame the game reads it in.
    const bool fromA = pair.a->body || !pair.b->body;
    const ColliderEntry& frame = fromA ? *pair.a : *pair.b;
    const ColliderEntry& other = fromA ? *pair.b : *pair.a;
    e.point = overlapCentre(frame.box, other.box);
  }
  pending_.push_back(e);
}

void PhysicsWorld::forgetPending(const Collider& collider) {
  for (PendingEvent& e : pending_) {
    if (e.a == &collider) e.a = nullptr;
    if (e.b == &collider) e.b = nullptr;
  }
}

void PhysicsWorld::deliverPending() {
  if (delivering_) return;
  delivering_ = true;
  // Calls may end more pairs (a collider hidden by a handler); those come in this same pass.
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    const PendingEvent event = pending_[i];
    deliverSide(event, true);
    deliverSide(event, false);
  }
  pending_.clear();
  delivering_ = false;
}

void PhysicsWorld::deliverSide(const PendingEvent& event, bool sideA) {
  Collider* self = (sideA ? event.refA : event.refB).get();
  if (!self) return;
  // A destroyed other side can still be read until its memory goes (forgetPending).
  Collider* other = sideA ? event.b : event.a;
  if (!other) return;
  RigidBody* selfBody = (sideA ? event.bodyA : event.bodyB).get();
  RigidBody* otherBody = (sideA ? event.bodyB : event.bodyA).get();

  // Everyone on the collider's object, and on its body's object when that is another one.
  receivers_.clear();
  auto gather = [this](GameObject& object) {
    if (!object.alive() || !object.activeInHierarchy()) return;
    for (int i = 0; i < object.componentCount(); ++i) receivers_.emplace_back(object.component(i));
  };
  gather(self->gameObject());
  if (selfBody && &selfBody->gameObject() != &self->gameObject()) gather(selfBody->gameObject());

  using Kind = PendingEvent::Kind;
  const bool entering = event.kind == Kind::contactEnter || event.kind == Kind::triggerEnter;
  Collision collision{other, &other->gameObject(), otherBody, self,
                      entering ? std::span<const glm::vec3>(&event.point, 1) : std::span<const glm::vec3>()};
  for (const Ref<Behaviour>& ref : receivers_) {
    Behaviour* b = ref.get();
    if (!b || !b->isActiveAndEnabled()) continue;
    switch (event.kind) {
      case Kind::contactEnter: b->onCollisionEnter(collision); break;
      case Kind::contactExit: b->onCollisionExit(collision); break;
      case Kind::triggerEnter: b->onTriggerEnter(*other); break;
      case Kind::triggerExit: b->onTriggerExit(*other); break;
    }
  }
}

}  // namespace eng
