/*
 * Routes Bullet's questions about a pair to PhysicsWorld: pairAllowed() for whole objects, in the
 * broadphase and again before the narrow test, and partsMeet() for single shapes inside compounds.
 */
#include "engine/physics/bullet_hooks.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/physics/physics_world.h"

namespace eng {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  // Both sides must accept the other's group before the world is asked.
  if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) || !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
    return false;
  const auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
  const auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
  return world_.pairAllowed(*oa, *ob);
}

bool PairDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  return world_.pairAllowed(*a, *b);
}

namespace {
// Bullet's part callbacks are plain functions: each box shape knows its entry and so its world.
bool partsMeet(const btCollisionShape* a, const btCollisionShape* b) {
  const auto* entry = static_cast<const ColliderEntry*>(a->getUserPointer());
  // One entry is enough to find the world; when neither shape has one, the pair is let through.
  if (!entry) entry = static_cast<const ColliderEntry*>(b->getUserPointer());
  return !entry || entry->world->partsMeet(*a, *b);
}
}  // namespace

void installPartFilters() {
  // These are globals of Bullet, shared by every world in the process.
  gCompoundChildShapePairCallback = &partsMeet;
  gCompoundCompoundChildShapePairCallback = &partsMeet;
}

}  // namespace eng
