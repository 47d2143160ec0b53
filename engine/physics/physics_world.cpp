/*
 * Sets up and tears down the Bullet world of one scene world, finds it again through a
 * process-wide list, and holds its gravity and layer matrix. The constructor gives the dispatcher
 * and the pair filter a reference to this object; pairAllowed and partsMeet answer from the
 * entries behind Bullet's user pointers. Changed gravity or layers are also passed on to the
 * bodies and filters already there.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

std::vector<std::pair<const World*, PhysicsWorld*>>& registry() {
  static std::vector<std::pair<const World*, PhysicsWorld*>> list;
  return list;
}

// The user index must be read before the cast, since the pointer leads to a different entry type
// for each role. The result is null for a collider without a body.
const BodyEntry* bodyOf(const btCollisionObject& o) {
  if (o.getUserIndex() == int(BulletRole::body)) return static_cast<const BodyEntry*>(o.getUserPointer());
  if (o.getUserIndex() == int(BulletRole::collider)) return static_cast<const ColliderEntry*>(o.getUserPointer())->body;
  return nullptr;
}

// A collider with no body only follows its transform; it never meets another such collider.
bool followsOnly(const btCollisionObject& o) {
  return o.getUserIndex() == int(BulletRole::collider) && !static_cast<const ColliderEntry*>(o.getUserPointer())->body;
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world),
      dispatcher_(&config_, *this),
      broadphase_(&followsOnly),
      filter_(*this),
      dynamics_(&dispatcher_, &broadphase_, &solver_, &config_) {
  broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
  // Colliders that follow their transforms have their bounds kept by us, only when they move.
  dynamics_.setForceUpdateAllAabbs(false);
  dynamics_.setGravity(toBt(gravity_));
  installPartFilters();
  registry().emplace_back(&world, this);
}

PhysicsWorld::~PhysicsWorld() {
  // Leaves the list first, so of() can't find a world that is being taken apart.
  std::erase_if(registry(), [this](const auto& entry) { return entry.second == this; });
  // The components may outlive this world (the scene world goes last): they forget it.
  for (ColliderEntry* e : colliders_) e->collider->entry_ = nullptr;
  for (BodyEntry* b : bodies_) b->body->entry_ = nullptr;
  // Parts are skipped because Bullet knows them only through their body's compound shape; they go
  // with the body below.
  for (ColliderEntry* e : colliders_)
    if (e->inBullet && !e->asPart) dynamics_.removeCollisionObject(&e->object);
  for (BodyEntry* b : bodies_)
    if (b->inBullet) dynamics_.removeRigidBody(b->rb.get());
}

PhysicsWorld* PhysicsWorld::of(const World& world) {
  for (const auto& [w, physics] : registry())
    if (w == &world) return physics;
  return nullptr;
}

PhysicsWorld* PhysicsWorld::current() { return World::hasCurrent() ? of(World::current()) : nullptr; }

void PhysicsWorld::setGravity(const glm::vec3& gravity) {
  gravity_ = gravity;
  dynamics_.setGravity(toBt(gravity));
  // Bullet keeps a gravity in each rigid body, and its world call passes over sleeping ones, so
  // each body's motion settings are applied again here.
  for (BodyEntry* b : bodies_) applyMotion(*b, false);
}

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
  // An unchanged pair returns early, which spares refiltering everything.
  if (layers_.collides(a, b) == collide) return;
  layers_.set(a, b, collide);
  refilterAll();
}

void PhysicsWorld::resetSettings() {
  setGravity({0.0f, -Physics::standardGravity, 0.0f});
  layers_.reset();
  refilterAll();
}

bool PhysicsWorld::pairAllowed(const btCollisionObject& a, const btCollisionObject& b) const {
  // Colliders that only follow their transforms never meet each other: something must have a body,
  // and the parts and triggers of one body never meet among themselves.
  const BodyEntry* ba = bodyOf(a);
  const BodyEntry* bb = bodyOf(b);
  // Equal bodies cover a body's own object against one of its triggers, as both lead to the same
  // entry.
  if ((!ba && !bb) || ba == bb) return false;
  const btBroadphaseProxy* pa = a.getBroadphaseHandle();
  const btBroadphaseProxy* pb = b.getBroadphaseHandle();
  // Each group must be in the other's mask. Group 2 with mask 4 against group 4 with mask 1 fails,
  // since 2 & 1 is 0. An object without a proxy is refused.
  return pa && pb && (pa->m_collisionFilterGroup & pb->m_collisionFilterMask) &&
         (pb->m_collisionFilterGroup & pa->m_collisionFilterMask);
}

// Parts of one body may be on different layers, so the layers are compared for each two shapes. A
// shape without an entry is let through.
bool PhysicsWorld::partsMeet(const btCollisionShape& a, const btCollisionShape& b) const {
  const auto* ea = static_cast<const ColliderEntry*>(a.getUserPointer());
  const auto* eb = static_cast<const ColliderEntry*>(b.getUserPointer());
  return !ea || !eb || layers_.collides(ea->layer, eb->layer);
}

glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btVector3 toBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }

// Bullet's quaternion takes w last and glm's constructor takes it first; toPose turns the order
// back.
btTransform toBt(const Pose& pose) {
  const glm::quat& q = pose.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), toBt(pose.position));
}

Pose toPose(const btTransform& t) {
  const btQuaternion q = t.getRotation();
  return {toGlm(t.getOrigin()), glm::quat(q.w(), q.x(), q.y(), q.z())};
}

bool finite(const Pose& p) {
  const glm::quat& q = p.rotation;
  return finite(p.position) && std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

}  // namespace eng
