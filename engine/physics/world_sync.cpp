// Keeping Bullet where the transforms are, and the transforms where Bullet moved the bodies:
// colliders follow their objects before every step and query, a write to a body's transform is a
// teleport, and interpolating bodies are shown between their last two steps.
#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/box_shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

// How much larger than a collider's box the broadphase keeps it: a fixed slack, and in the
// direction it moves a few steps' worth of its last move, so the moving track seldom costs an update.
// A jump (a chunk sent back ahead) is no motion to plan for: the reach ahead is capped.
constexpr float broadphaseSlack = 0.1f;
constexpr float stepsAhead = 4.0f;
constexpr float farthestAhead = 2.0f;

bool within(const Bounds& inner, const Bounds& outer) {
  return glm::all(glm::greaterThanEqual(inner.min, outer.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

Bounds withSlack(const Bounds& exact, const glm::vec3& move) {
  const glm::vec3 ahead = glm::clamp(move * stepsAhead, -farthestAhead, farthestAhead);
  return {exact.min - broadphaseSlack + glm::min(ahead, glm::vec3(0.0f)),
          exact.max + broadphaseSlack + glm::max(ahead, glm::vec3(0.0f))};
}

Pose shownPose(const Transform& t) { return {t.position(), t.rotation()}; }

}  // namespace

// ---------------------------------------------------------------- colliders

void PhysicsWorld::followColliders() {
  for (ColliderEntry* e : colliders_) {
    const Collider& c = *e->collider;
    const GameObject& object = c.gameObject();
    if (object.layer() != e->layer || c.isTrigger != e->trigger) reinsert(*e);
    const glm::mat4& m = object.transform().localToWorld();
    if (m != e->seen) follow(*e, m);
  }
}

void PhysicsWorld::follow(ColliderEntry& e, const glm::mat4& matrix) {
  const glm::vec3 before = e.box.centre;
  // Most moves (the track's) only carry the box along: its turn and size stay as they were.
  const bool carriedOnly = e.placed && matrix[0] == e.seen[0] && matrix[1] == e.seen[1] && matrix[2] == e.seen[2];
  e.seen = matrix;
  if (carriedOnly)
    e.box.centre = glm::vec3(matrix[3]);
  else
    e.box = OrientedBox::fromMatrix(matrix);
  if (!e.box.finite()) {
    if (e.placed || e.fresh)
      log::warning("the collider on '{}' has no finite place or size; it is out of physics until it has",
                   objectPath(&e.collider->gameObject()));
    e.fresh = e.placed = false;
    extract(e);
    return;
  }
  const bool wasPlaced = e.placed;
  e.fresh = false;
  e.placed = true;
  e.lastMove = wasPlaced ? e.box.centre - before : glm::vec3(0.0f);
  if (!e.inBullet)
    insert(e);
  else if (!e.asPart)
    placeInBullet(e, false);
}

void PhysicsWorld::placeInBullet(ColliderEntry& e, bool refitBroadphase) {
  e.object.setWorldTransform(placement(e.box));
  if (e.box.half != e.bulletHalf) {
    resizeBox(e.shape, e.box.half);
    e.bulletHalf = e.box.half;
  }
  btBroadphaseProxy* proxy = e.object.getBroadphaseHandle();
  if (!proxy) return;
  const Bounds exact = e.box.bounds();
  if (!refitBroadphase && within(exact, e.broadphaseBounds)) return;
  e.broadphaseBounds = withSlack(exact, e.lastMove);
  broadphase_.setAabb(proxy, toBt(e.broadphaseBounds.min), toBt(e.broadphaseBounds.max), &dispatcher_);
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::followBodies() {
  for (BodyEntry* b : bodies_) {
    settle(*b);
    const Transform& t = b->body->transform();
    const glm::mat4& m = t.localToWorld();
    if (m != b->writtenMatrix) {
      const Pose now = shownPose(t);
      if (!finite(now)) {
        log::warning("the rigid body on '{}' was moved to no finite place; it stays where it was",
                     objectPath(&b->body->gameObject()));
        writePose(*b, b->current);
        continue;
      }
      if (b->body->isKinematic) {
        b->previous = b->current = now;
        b->rb->setWorldTransform(toBt(now));
        b->rb->setInterpolationWorldTransform(toBt(now));
        dynamics_.updateSingleAabb(b->rb.get());
      } else {
        teleport(*b, now);
      }
      b->written = now;
      b->writtenMatrix = m;
    }
  }
}

void PhysicsWorld::teleport(BodyEntry& b, const Pose& now) {
  // The body moves by what the write changed. Without interpolation that puts it exactly where
  // it was written; with it, a write made from the in-between pose the game saw does not pull the
  // body back in time. Both ends of the interpolation move along, so the teleport shows at once.
  const glm::vec3 dp = now.position - b.written.position;
  const glm::quat dq = now.rotation * glm::inverse(b.written.rotation);
  b.current = {b.current.position + dp, glm::normalize(dq * b.current.rotation)};
  b.previous = {b.previous.position + dp, glm::normalize(dq * b.previous.rotation)};
  b.rb->setWorldTransform(toBt(b.current));
  b.rb->setInterpolationWorldTransform(toBt(b.current));
  wake(b);
  dynamics_.updateSingleAabb(b.rb.get());
}

void PhysicsWorld::followParts(BodyEntry& b) {
  if (b.parts.empty()) return;
  const Pose shown = shownPose(b.body->transform());
  bool moved = false;
  bool resized = false;
  for (int i = 0; i < int(b.parts.size()); ++i) {
    ColliderEntry& p = *b.parts[std::size_t(i)];
    const btTransform place = partPlacement(shown, p.box);
    // Resize first: placing a part also refits the compound's tree of part bounds, from the part's
    // size as it is then, and contacts are only looked for inside those bounds.
    const bool resizedThis = !nearlySame(p.box.half, p.bulletHalf);
    if (resizedThis) {
      resizeBox(p.shape, p.box.half);
      p.bulletHalf = p.box.half;
      resized = true;
    }
    if (resizedThis || !nearlySame(place, b.compound.getChildTransform(i))) {
      b.compound.updateChildTransform(i, place, false);
      moved = true;
    }
  }
  if (moved || resized) b.compound.recalculateLocalAabb();
  if (resized && !b.body->isKinematic) applyKind(b);
}

void PhysicsWorld::refreshPartBoxes() {
  for (BodyEntry* b : bodies_)
    for (ColliderEntry* p : b->parts) {
      const glm::mat4& m = p->collider->gameObject().transform().localToWorld();
      if (m == p->seen) continue;
      p->seen = m;
      p->box = OrientedBox::fromMatrix(m);
    }
}

void PhysicsWorld::writePose(BodyEntry& b, const Pose& pose) {
  Transform& t = b.body->transform();
  t.setPosition(pose.position);
  t.setRotation(pose.rotation);
  b.written = shownPose(t);
  b.writtenMatrix = t.localToWorld();
}

void PhysicsWorld::writeInterpolated() {
  const float alpha = float(std::clamp(world_.clock().fixedStepRemainder() / double(Clock::fixedStep), 0.0, 1.0));
  for (BodyEntry* b : bodies_) {
    const RigidBody& s = *b->body;
    if (!s.interpolate || s.isKinematic || !b->inBullet) continue;
    // A transform the game has written since stays as written: it is a teleport for the next step.
    if (s.transform().localToWorld() != b->writtenMatrix) continue;
    writePose(*b, {glm::mix(b->previous.position, b->current.position, alpha),
                   glm::slerp(b->previous.rotation, b->current.rotation, alpha)});
  }
}

// ---------------------------------------------------------------- the frame

void PhysicsWorld::beginFrame() {
  writeInterpolated();
}

void PhysicsWorld::step() {
  // Bodies first: a broken body transform is put right before its colliders are followed.
  followBodies();
  followColliders();
  for (BodyEntry* b : bodies_) {
    followParts(*b);
    b->previous = b->current;
  }
  dynamics_.stepSimulation(Clock::fixedStep, 0);
  for (BodyEntry* b : bodies_) {
    if (b->body->isKinematic || !b->inBullet) continue;
    b->current = toPose(b->rb->getWorldTransform());
    writePose(*b, b->current);
  }
  refreshPartBoxes();
  collectTouching();
  deliverPending();
  writeInterpolated();
}

}  // namespace eng
