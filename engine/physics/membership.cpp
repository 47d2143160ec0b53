// Colliders and bodies coming into and leaving the Bullet world, and what a body is made of.
#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/box_shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"

namespace eng {
namespace {

// Layer 3 gives 8. A layer outside 0 to 31 gives 0, as LayerMatrix::row does, so it adds nothing
// to a group or a mask.
unsigned layerBit(int layer) { return layer >= 0 && layer < LayerMatrix::layerCount ? 1u << unsigned(layer) : 0u; }

// Equal, counting a broken value (not a number) as equal to itself, so it is only reported once.
bool same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Visits the object before its children and cuts off a whole branch at an inactive object. One
// scratch list serves every level: a level is done with it before the recursion clears it, so fn
// must leave it alone.
template <class Fn>
void forEachColliderBelow(GameObject& object, std::vector<Collider*>& scratch, Fn fn) {
  if (!object.activeInHierarchy()) return;
  scratch.clear();
  object.getComponents<Collider>(scratch);
  for (Collider* c : scratch) fn(*c);
  for (int i = 0; i < object.childCount(); ++i) forEachColliderBelow(*object.child(i), scratch, fn);
}

}  // namespace

// ---------------------------------------------------------------- colliders

ColliderEntry& PhysicsWorld::takeEntry() {
  // Entries are owned through pointers, so their addresses hold while the pool grows; Bullet's
  // user pointers, the tracker's pairs and the bodies' part lists rely on that.
  if (!freeColliders_.empty()) {
    ColliderEntry* e = freeColliders_.back();
    freeColliders_.pop_back();
    return *e;
  }
  colliderPool_.push_back(std::make_unique<ColliderEntry>());
  return *colliderPool_.back();
}

void ColliderEntry::resetForReuse() {
  world = nullptr;
  collider = nullptr;
  body = nullptr;
  inBullet = asPart = trigger = placed = false;
  layer = 0;
  seen = glm::mat4(0.0f);
  bulletHalf = lastMove = glm::vec3(0.0f);
  broadphaseBounds = Bounds{};
  fresh = true;
  index = -1;
}

// Layer, trigger flag and body must be set before the entry is followed, because insert picks the
// filter and the kind of membership from them. Adding a collider twice does nothing.
void PhysicsWorld::add(Collider& collider) {
  if (collider.entry_) return;
  ColliderEntry& e = takeEntry();
  e.world = this;
  e.collider = &collider;
  collider.entry_ = &e;
  e.index = int(colliders_.size());
  colliders_.push_back(&e);
  const GameObject& object = collider.gameObject();
  e.layer = object.layer();
  e.trigger = collider.isTrigger;
  e.body = nearestBody(object);
  // Following the transform the first time places it in Bullet.
  follow(e, object.transform().localToWorld());
}

// The exits are queued before the release, since queue reads the collider and the body from the
// entry and the release wipes both. An exit goes by the trigger flag stored with the pair, even if
// isTrigger has changed since.
void PhysicsWorld::remove(Collider& collider) {
  ColliderEntry* e = collider.entry_;
  if (!e) return;
  tracker_.forget(e, [this](const ContactTracker::Pair& p) {
    queue(p.trigger ? PendingEvent::Kind::triggerExit : PendingEvent::Kind::contactExit, p, false);
  });
  release(*e);
}

// For a collider being destroyed: its pairs vanish without exits.
void PhysicsWorld::drop(Collider& collider) {
  ColliderEntry* e = collider.entry_;
  if (!e) return;
  tracker_.drop(e);
  release(*e);
}

// The last entry fills the gap, so removal takes no search but the list's order changes: with five
// entries, releasing index 1 moves index 4 there. Extraction comes first because it still needs
// the entry's body.
void PhysicsWorld::release(ColliderEntry& e) {
  extract(e);
  ColliderEntry* last = colliders_.back();
  colliders_[std::size_t(e.index)] = last;
  last->index = e.index;
  colliders_.pop_back();
  e.collider->entry_ = nullptr;
  e.resetForReuse();
  freeColliders_.push_back(&e);
}

// Does nothing until the entry has been placed, and expects its body to be set already. A part
// gets no Bullet object of its own: it joins the body's list and the whole compound is built
// again.
void PhysicsWorld::insert(ColliderEntry& e) {
  if (e.inBullet || !e.placed) return;
  e.inBullet = true;
  if (!e.standsAlone()) {
    e.asPart = true;
    e.body->parts.push_back(&e);
    rebuild(*e.body);
    return;
  }
  e.asPart = false;
  e.object.setCollisionShape(&e.shape);
  e.object.setUserIndex(int(BulletRole::collider));
  e.object.setUserPointer(&e);
  e.shape.setUserPointer(&e);
  // It moves by its transform only; a trigger pushes nothing.
  e.object.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                             (e.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
  // Asleep to Bullet, so its bounds are only touched when it moves (our pair test ignores sleep).
  e.object.forceActivationState(ISLAND_SLEEPING);
  // Bullet reads the shape and place as it adds the object; the broadphase then gets the roomier bounds.
  placeInBullet(e, false);
  // Bullet keeps the group and mask given here, so a later change to the layer or the matrix
  // counts once the object is taken out and added again.
  dynamics_.addCollisionObject(&e.object, int(layerBit(e.layer)), int(layers_.row(e.layer)));
  placeInBullet(e, true);
}

void PhysicsWorld::extract(ColliderEntry& e) {
  if (!e.inBullet) return;
  e.inBullet = false;
  if (e.asPart) {
    std::erase(e.body->parts, &e);
    rebuild(*e.body);
  } else {
    dynamics_.removeCollisionObject(&e.object);
  }
  e.asPart = false;
}

// Layer and trigger flag are read again between the two halves, so insert can choose afresh
// between a part and an object of its own.
void PhysicsWorld::reinsert(ColliderEntry& e) {
  extract(e);
  e.layer = e.collider->gameObject().layer();
  e.trigger = e.collider->isTrigger;
  insert(e);
}

// The search starts at the object itself. A body without an entry is passed over, which lets a
// body being removed hand its colliders to one further up.
BodyEntry* PhysicsWorld::nearestBody(const GameObject& object) const {
  for (const GameObject* o = &object; o; o = o->parent())
    if (const RigidBody* body = o->getComponent<RigidBody>(); body && body->entry_) return body->entry_;
  return nullptr;
}

// Parts are skipped in the first loop because their filters are merged into their body's, which
// the second loop renews with one rebuild per body.
void PhysicsWorld::refilterAll() {
  for (ColliderEntry* e : colliders_)
    if (e->inBullet && !e->asPart) {
      extract(*e);
      insert(*e);
    }
  for (BodyEntry* b : bodies_) rebuild(*b);
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::add(RigidBody& body) {
  if (body.entry_) return;
  auto owned = std::make_unique<BodyEntry>();
  BodyEntry& b = *owned;
  b.world = this;
  b.body = &body;
  // Mass 1 and the empty shape are placeholders; the rebuild at the end of this method sets the
  // real ones.
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &b.empty);
  b.rb = std::make_unique<btRigidBody>(info);
  b.rb->setUserIndex(int(BulletRole::body));
  b.rb->setUserPointer(&b);
  Transform& t = body.transform();
  Pose pose{t.position(), t.rotation()};
  if (!finite(pose)) {
    log::warning("the rigid body on '{}' has no finite place; it starts at the origin", objectPath(&body.gameObject()));
    pose = Pose{};
  }
  b.rb->setWorldTransform(toBt(pose));
  b.rb->setInterpolationWorldTransform(toBt(pose));
  b.previous = b.current = b.written = pose;
  b.writtenMatrix = t.localToWorld();
  // Must be set before the walk below, as nearestBody overlooks a body without an entry.
  body.entry_ = &b;
  b.index = int(bodies_.size());
  bodies_.push_back(&b);
  bodyStore_.push_back(std::move(owned));

  // Colliders below it that had no nearer body now belong to it.
  std::vector<Collider*> scratch;
  forEachColliderBelow(body.gameObject(), scratch, [&](Collider& c) {
    ColliderEntry* e = c.entry_;
    if (!e || e->body == &b || nearestBody(c.gameObject()) != &b) return;
    extract(*e);
    e->body = &b;
    if (e->trigger) {
      insert(*e);
    } else if (e->placed) {
      // Joins the list directly instead of through insert, so that three new parts cost one
      // rebuild of this body, not three.
      e->inBullet = e->asPart = true;
      b.parts.push_back(e);
    }
  });
  rebuild(b);
}

void PhysicsWorld::remove(RigidBody& body) {
  BodyEntry* b = body.entry_;
  if (!b) return;
  body.entry_ = nullptr;  // so that its colliders look past it for a body
  if (b->inBullet) dynamics_.removeRigidBody(b->rb.get());
  b->inBullet = false;
  // Gathered first, because removing a collider in the loop below reorders colliders_.
  std::vector<ColliderEntry*> members;
  for (ColliderEntry* e : colliders_)
    if (e->body == b) members.push_back(e);
  // With the parts and the membership flags cleared, a later extract returns at once and does not
  // rebuild the body that is going away.
  b->parts.clear();
  for (ColliderEntry* e : members) {
    if (e->inBullet && !e->asPart) dynamics_.removeCollisionObject(&e->object);
    e->inBullet = e->asPart = false;
  }
  for (ColliderEntry* e : members) {
    Collider& c = *e->collider;
    if (!c.isActiveAndEnabled()) {
      // Its object is being hidden with the body: it goes now, its exits still naming the body.
      remove(c);
      continue;
    }
    e->body = nearestBody(c.gameObject());
    insert(*e);
  }
  BodyEntry* last = bodies_.back();
  bodies_[std::size_t(b->index)] = last;
  last->index = b->index;
  bodies_.pop_back();
  // Frees the entry and its Bullet body, so it comes last, when no member points to it any more.
  std::erase_if(bodyStore_, [b](const std::unique_ptr<BodyEntry>& owned) { return owned.get() == b; });
}

void PhysicsWorld::rebuild(BodyEntry& b) {
  if (b.inBullet) dynamics_.removeRigidBody(b.rb.get());
  b.inBullet = false;
  while (b.compound.getNumChildShapes() > 0) b.compound.removeChildShapeByIndex(b.compound.getNumChildShapes() - 1);
  const Transform& t = b.body->transform();
  const Pose shown{t.position(), t.rotation()};
  unsigned group = 0;
  unsigned mask = 0;
  // Children are added in the order of the parts, which is how a contact's child index finds its
  // collider.
  for (ColliderEntry* p : b.parts) {
    p->shape.setUserPointer(p);
    resizeBox(p->shape, p->box.half);
    p->bulletHalf = p->box.half;
    b.compound.addChildShape(partPlacement(shown, p->box), &p->shape);
    // The body's filter is the union over its parts: parts on layers 1 and 3 give group 2 | 8 =
    // 10, and a mask of both rows.
    group |= layerBit(p->layer);
    mask |= layers_.row(p->layer);
  }
  b.rb->setCollisionShape(b.parts.empty() ? static_cast<btCollisionShape*>(&b.empty) : &b.compound);
  // Needs the finished compound for the inertia, and comes before the body is added so that Bullet
  // takes it in as the right kind.
  applyKind(b);
  dynamics_.addRigidBody(b.rb.get(), int(group), int(mask));
  b.inBullet = true;
  applyMotion(b, true);
}

// ---------------------------------------------------------------- body settings

float PhysicsWorld::effectiveMass(const BodyEntry& b) const {
  // Zero, negative, infinite and NaN masses all become 1; Bullet would treat a mass of 0 as
  // immovable.
  const float mass = b.body->mass;
  return std::isfinite(mass) && mass > 0.0f ? mass : 1.0f;
}

void PhysicsWorld::applyKind(BodyEntry& b) {
  const RigidBody& s = *b.body;
  btRigidBody& rb = *b.rb;
  if (s.isKinematic) {
    rb.setCollisionFlags(rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    rb.setMassProps(0.0f, btVector3(0, 0, 0));
    // It moves by its transform alone from now on.
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
  } else {
    rb.setCollisionFlags(rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    const float mass = effectiveMass(b);
    if (mass != s.mass && !same(s.mass, b.applied.mass))
      log::warning("the rigid body on '{}' has mass {}; it moves as mass 1", objectPath(&s.gameObject()), s.mass);
    btVector3 inertia(0, 0, 0);
    // Without parts the inertia stays zero, which Bullet takes as no turning under torque.
    if (!b.parts.empty()) b.compound.calculateLocalInertia(mass, inertia);
    rb.setMassProps(mass, inertia);
  }
  rb.updateInertiaTensor();
  b.applied.kinematic = s.isKinematic;
  // Keeps the authored mass, not the effective one. With a mass of -2, storing 1 would make settle
  // see a change and warn again on each call.
  b.applied.mass = s.mass;
}

void PhysicsWorld::applyMotion(BodyEntry& b, bool force) {
  const RigidBody& s = *b.body;
  btRigidBody& rb = *b.rb;
  BodyEntry::Applied& a = b.applied;
  // Gravity is ours to give: Bullet would hand its own to every body added.
  rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  rb.setGravity(s.useGravity && !s.isKinematic ? toBt(gravity_) : btVector3(0, 0, 0));
  rb.setLinearFactor(btVector3(s.freezePositionX ? 0.0f : 1.0f, s.freezePositionY ? 0.0f : 1.0f,
                               s.freezePositionZ ? 0.0f : 1.0f));
  rb.setAngularFactor(s.freezeRotation ? 0.0f : 1.0f);
  const bool awakeForever = s.isKinematic || s.neverSleep;
  // A sleeping body keeps its state even when forced, so a rebuild does not wake it; wake picks
  // the right state later.
  if (!b.sleeping && (force || awakeForever != a.awakeForever))
    rb.forceActivationState(awakeForever ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  // Both poses start equal after a switch, so no blend begins from an old pose.
  if (s.interpolate != a.interpolate) b.previous = b.current;
  a.useGravity = s.useGravity;
  a.awakeForever = awakeForever;
  a.interpolate = s.interpolate;
  a.freezePosition = {s.freezePositionX, s.freezePositionY, s.freezePositionZ};
  a.freezeRotation = s.freezeRotation;
}

// Compares the authored settings with those last applied. A change of kinematic rebuilds
// everything, mass and motion included, hence the early return.
void PhysicsWorld::settle(BodyEntry& b) {
  const RigidBody& s = *b.body;
  const BodyEntry::Applied& a = b.applied;
  if (s.isKinematic != a.kinematic) {
    rebuild(b);
    return;
  }
  if (!same(s.mass, a.mass)) applyKind(b);
  if (s.useGravity != a.useGravity || (s.isKinematic || s.neverSleep) != a.awakeForever || s.interpolate != a.interpolate ||
      a.freezePosition != glm::bvec3(s.freezePositionX, s.freezePositionY, s.freezePositionZ) ||
      s.freezeRotation != a.freezeRotation)
    applyMotion(b, false);
}

void PhysicsWorld::wake(BodyEntry& b) {
  btRigidBody& rb = *b.rb;
  b.sleeping = false;
  if (b.applied.awakeForever)
    rb.forceActivationState(DISABLE_DEACTIVATION);
  else
    rb.activate(true);
  rb.setDeactivationTime(0.0f);
}

// Velocities and forces are cleared so the body wakes at rest. The state is forced because
// Bullet's plain setter ignores a body with deactivation disabled.
void PhysicsWorld::putToSleep(BodyEntry& b) {
  btRigidBody& rb = *b.rb;
  b.sleeping = true;
  rb.setLinearVelocity(btVector3(0, 0, 0));
  rb.setAngularVelocity(btVector3(0, 0, 0));
  rb.clearForces();
  rb.forceActivationState(ISLAND_SLEEPING);
}

}  // namespace eng
