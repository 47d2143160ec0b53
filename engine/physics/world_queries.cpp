// Ray casts and sphere overlaps: the broadphase finds the candidates that stand alone, the few
// parts of bodies are tried directly, and the answer comes from the exact box tests.
#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace eng {
namespace {

// The broadphase is asked about a finite stretch; colliders farther than this are out of any game.
constexpr float farthest = 1e6f;

// The range check comes before the shift, which is undefined for a negative or too large layer. A
// mask of 5, binary 101, takes layers 0 and 2.
bool wanted(const ColliderEntry& e, unsigned layerMask, QueryTriggers triggers) {
  if (e.trigger && triggers == QueryTriggers::ignore) return false;
  return e.layer >= 0 && e.layer < LayerMatrix::layerCount && (layerMask >> unsigned(e.layer) & 1u);
}

// Gives null for a body's own object. Its solid colliders have no proxies of their own, so the
// queries try them from the parts lists instead.
const ColliderEntry* aloneEntry(const btBroadphaseProxy* proxy) {
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  return object->getUserIndex() == int(BulletRole::collider) ? static_cast<const ColliderEntry*>(object->getUserPointer())
                                                             : nullptr;
}

template <class Fn>
struct RayCandidates : btBroadphaseRayCallback {
  explicit RayCandidates(Fn fn) : fn(fn) {}
  // Returns true in either case, since the nearest hit is known only after each candidate has been
  // tried.
  bool process(const btBroadphaseProxy* proxy) override {
    if (const ColliderEntry* e = aloneEntry(proxy)) fn(*e);
    return true;
  }
  Fn fn;
};

template <class Fn>
struct BoxCandidates : btBroadphaseAabbCallback {
  explicit BoxCandidates(Fn fn) : fn(fn) {}
  bool process(const btBroadphaseProxy* proxy) override {
    if (const ColliderEntry* e = aloneEntry(proxy)) fn(*e);
    return true;
  }
  Fn fn;
};

}  // namespace

bool PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                           unsigned layerMask, QueryTriggers triggers) {
  const float length = glm::length(direction);
  // The comparisons are negated so that NaN is refused as well, and a direction too short to
  // normalise is turned away before the division. On this and every other false return, hit stays
  // as it was.
  if (!(maxDistance > 0.0f) || !finite(origin) || !finite(direction) || !(length > 1e-12f)) return false;
  const glm::vec3 dir = direction / length;
  // The tests below read the entries' boxes and the broadphase trees, so both are brought up to
  // date first.
  followColliders();
  refreshPartBoxes();

  const ColliderEntry* best = nullptr;
  // Each accepted hit lowers this limit, and the next box test gets it as its range.
  float bestDistance = maxDistance;
  auto consider = [&](const ColliderEntry& e) {
    if (!wanted(e, layerMask, triggers)) return;
    float d = 0.0f;
    if (!e.box.raycast(origin, dir, bestDistance, d)) return;
    // Equal distances go to the older collider, so the answer never depends on the tree's shape.
    if (best && (d > bestDistance || (d == bestDistance && e.collider->instanceId() > best->collider->instanceId())))
      return;
    best = &e;
    bestDistance = d;
  };

  // Keeps the end point finite when maxDistance is infinite. Only the broadphase walk is cut
  // short; the exact tests still use the full distance.
  const float reach = std::min(maxDistance, farthest);
  RayCandidates candidates(consider);
  for (int i = 0; i < 3; ++i) {
    // A zero component gets a huge inverse in place of a division by zero. Straight down, (0, -1,
    // 0) gives -1 as the y inverse and signs of 0, 1, 0.
    candidates.m_rayDirectionInverse[i] = dir[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[i];
    candidates.m_signs[i] = candidates.m_rayDirectionInverse[i] < 0.0f;
  }
  // dir has unit length, so the ray parameter is a distance and can be compared with reach
  // directly.
  candidates.m_lambda_max = reach;
  broadphase_.rayTest(toBt(origin), toBt(origin + dir * reach), candidates);
  // Parts go through the same test and tie rule, so it makes no difference that they come after
  // the broadphase candidates.
  for (const BodyEntry* b : bodies_)
    for (const ColliderEntry* p : b->parts) consider(*p);

  if (!best) return false;
  hit.collider = best->collider;
  hit.distance = bestDistance;
  hit.point = origin + dir * bestDistance;
  return true;
}

int PhysicsWorld::overlapSphere(const glm::vec3& centre, float radius, std::vector<Collider*>& results,
                                unsigned layerMask, QueryTriggers triggers) {
  // Cleared before the checks, so a refused radius or centre also leaves an empty list.
  results.clear();
  if (!(radius > 0.0f) || !finite(centre)) return 0;
  followColliders();
  refreshPartBoxes();

  auto consider = [&](const ColliderEntry& e) {
    // The broadphase only finds boxes near the sphere's bounding cube; this exact test keeps out
    // those that reach just a corner of it.
    if (wanted(e, layerMask, triggers) && e.box.touchesSphere(centre, radius)) results.push_back(e.collider);
  };
  const float reach = std::min(radius, farthest);
  BoxCandidates candidates(consider);
  // Centre (1, 2, 3) with radius 2 searches from (-1, 0, 1) to (3, 4, 5).
  broadphase_.aabbTest(toBt(centre - reach), toBt(centre + reach), candidates);
  for (const BodyEntry* b : bodies_)
    for (const ColliderEntry* p : b->parts) consider(*p);

  // Oldest first, the same on every run.
  std::sort(results.begin(), results.end(),
            [](const Collider* a, const Collider* b) { return a->instanceId() < b->instanceId(); });
  return int(results.size());
}

// ---------------------------------------------------------------- the game's entry points

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

namespace Physics {

bool raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
             unsigned layerMask, QueryTriggers triggers) {
  // Without a current world the answer is false and hit is untouched.
  PhysicsWorld* world = PhysicsWorld::current();
  return world && world->raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

int overlapSphere(const glm::vec3& centre, float radius, std::vector<Collider*>& results, unsigned layerMask,
                  QueryTriggers triggers) {
  PhysicsWorld* world = PhysicsWorld::current();
  if (!world) {
    // Cleared here too, so a caller that reuses its vector doesn't take old results for new ones.
    results.clear();
    return 0;
  }
  return world->overlapSphere(centre, radius, results, layerMask, triggers);
}

glm::vec3 gravity() {
  const PhysicsWorld* world = PhysicsWorld::current();
  // With no world, the value is the same one a new world starts with.
  return world ? world->gravity() : glm::vec3(0.0f, -standardGravity, 0.0f);
}

void setGravity(const glm::vec3& gravity) {
  // With no current world the value is dropped, not kept for a world made later.
  if (PhysicsWorld* world = PhysicsWorld::current()) world->setGravity(gravity);
}

bool layersCollide(int a, int b) {
  const PhysicsWorld* world = PhysicsWorld::current();
  // A default matrix answers when there is no world, as a new world's own would.
  return world ? world->layersCollide(a, b) : LayerMatrix().collides(a, b);
}

void setLayerCollision(int a, int b, bool collide) {
  if (PhysicsWorld* world = PhysicsWorld::current()) world->setLayerCollision(a, b, collide);
}

}  // namespace Physics
}  // namespace eng
