#pragma once
// Our own say over which pairs Bullet looks at. Bullet's default masks drop every pair between a
// static and a kinematic object, which would leave a flying (kinematic) body blind to the
// colliders the track carries, so the decision is ours: the layer matrix, and at least one side
// belonging to a body.
#include <btBulletDynamicsCommon.h>

namespace eng {

class PhysicsWorld;

// Deciding when the broadphase first finds two boxes near each other.
class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const PhysicsWorld& world) : world_(world) {}
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

 private:
  const PhysicsWorld& world_;
};

// Deciding again before each pair's narrow test, whatever the objects' activation: a sleeping
// body next to a collider that never moves by physics still has its contacts kept up to date.
class PairDispatcher : public btCollisionDispatcher {
 public:
  PairDispatcher(btCollisionConfiguration* config, const PhysicsWorld& world)
      : btCollisionDispatcher(config), world_(world) {}
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

 private:
  const PhysicsWorld& world_;
};

// The parts of a body may sit on different layers: the layer matrix is asked again for each part.
void installPartFilters();

}  // namespace eng
