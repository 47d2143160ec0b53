#pragma once
// The Bullet side of the physics facility, internal to engine/physics: one dynamics world per scene
// world, a record for each collider and body in it, and the work of a frame (following transforms,
// the step, contacts and triggers). Bullet is used in single precision (pkg-config "bullet") in
// every file of this facility.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/physics/bullet_hooks.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/oriented_box.h"
#include "engine/physics/physics.h"
#include "engine/physics/split_broadphase.h"
#include "engine/scene/object.h"

namespace eng {

class Behaviour;
class Collider;
class GameObject;
class PhysicsWorld;
class RigidBody;
class World;
struct BodyEntry;

struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// What a Bullet collision object stands for: its user index says which, its user pointer points
// to the entry.
enum class BulletRole : int { collider = 1, body = 2 };

struct ColliderEntry {
  PhysicsWorld* world = nullptr;
  Collider* collider = nullptr;
  // The body it belongs to. A solid collider of a body is a child of the body's compound shape;
  // every other collider (alone, or a trigger of a body) is a collision object of its own.
  BodyEntry* body = nullptr;
  btBoxShape shape{btVector3(0.5f, 0.5f, 0.5f)};
  btCollisionObject object;
  bool inBullet = false;  // in the world, as its own object or as a body's part
  bool asPart = false;
  int layer = 0;
  bool trigger = false;
  bool placed = false;      // its transform is finite; otherwise it is kept out until it is
  glm::mat4 seen{0.0f};     // its object's world matrix when last followed
  OrientedBox box;          // where it is in the world
  glm::vec3 bulletHalf{0.0f};
  glm::vec3 lastMove{0.0f};
  Bounds broadphaseBounds;  // what the broadphase holds: larger, so that moving costs little
  bool fresh = true;        // not followed yet
  int index = -1;           // in PhysicsWorld::colliders_

  bool standsAlone() const { return !body || trigger; }
  // Back to a blank entry, keeping the Bullet object and shape for the next collider.
  void resetForReuse();
};

struct BodyEntry {
  PhysicsWorld* world = nullptr;
  RigidBody* body = nullptr;
  std::unique_ptr<btRigidBody> rb;
  btCompoundShape compound{true, 0};
  btEmptyShape empty;
  std::vector<ColliderEntry*> parts;  // in the compound's child order
  bool inBullet = false;
  // The settings as Bullet has them.
  struct Applied {
    float mass = -1.0f;
    bool kinematic = false;
    bool useGravity = false;
    bool awakeForever = false;  // kinematic, or never to sleep
    bool interpolate = false;
    glm::bvec3 freezePosition{false};
    bool freezeRotation = false;
  } applied;
  bool sleeping = false;  // put to sleep on request
  Pose previous;          // the pose at the start of the last step
  Pose current;           // and at its end: interpolation runs between the two
  Pose written;           // what was last written into the transform, as read back
  glm::mat4 writtenMatrix{0.0f};
  int index = -1;  // in PhysicsWorld::bodies_
};

class PhysicsWorld {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The physics of a scene world, when it has one (an App installs it).
  static PhysicsWorld* of(const World& world);
  static PhysicsWorld* current();

  // --- membership, from the components
  void add(Collider& collider);
  // Out of the world; the pairs it was touching end, and their exits are delivered.
  void remove(Collider& collider);
  // Out of the world without a word, for a collider being freed.
  void drop(Collider& collider);
  // A collider's memory goes: calls still waiting stop pointing at it.
  void forgetPending(const Collider& collider);
  void add(RigidBody& body);
  void remove(RigidBody& body);
  // Hands changed body settings to Bullet now.
  void settle(BodyEntry& body);
  void wake(BodyEntry& body);
  void putToSleep(BodyEntry& body);

  // --- the frame
  void beginFrame();
  void step();
  // Delivers the exits of colliders that left the world since the last step, before the frame
  // ends and their memory goes.
  void deliverPending();

  // --- queries and settings
  bool raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
               unsigned layerMask, QueryTriggers triggers);
  int overlapSphere(const glm::vec3& centre, float radius, std::vector<Collider*>& results, unsigned layerMask,
                    QueryTriggers triggers);
  glm::vec3 gravity() const { return gravity_; }
  void setGravity(const glm::vec3& gravity);
  bool layersCollide(int a, int b) const { return layers_.collides(a, b); }
  void setLayerCollision(int a, int b, bool collide);
  // Standard gravity and every layer meeting every other.
  void resetSettings();

  // --- for the Bullet hooks
  bool pairAllowed(const btCollisionObject& a, const btCollisionObject& b) const;
  bool partsMeet(const btCollisionShape& a, const btCollisionShape& b) const;

 private:
  struct PendingEvent {
    enum class Kind : std::uint8_t { contactEnter, contactExit, triggerEnter, triggerExit } kind;
    Collider* a;
    Collider* b;
    Ref<Collider> refA;
    Ref<Collider> refB;
    Ref<RigidBody> bodyA;
    Ref<RigidBody> bodyB;
    glm::vec3 point;
  };

  // membership.cpp
  ColliderEntry& takeEntry();
  void insert(ColliderEntry& e);
  void extract(ColliderEntry& e);
  void reinsert(ColliderEntry& e);
  void release(ColliderEntry& e);
  void rebuild(BodyEntry& b);
  BodyEntry* nearestBody(const GameObject& object) const;
  void refilterAll();
  float effectiveMass(const BodyEntry& b) const;
  void applyKind(BodyEntry& b);
  void applyMotion(BodyEntry& b, bool force);

  // world_sync.cpp
  void followColliders();
  void follow(ColliderEntry& e, const glm::mat4& matrix);
  void placeInBullet(ColliderEntry& e, bool refitBroadphase);
  void followBodies();
  void followParts(BodyEntry& b);
  void refreshPartBoxes();
  void teleport(BodyEntry& b, const Pose& now);
  void writePose(BodyEntry& b, const Pose& pose);
  void writeInterpolated();

  // contact_events.cpp
  void collectTouching();
  void queue(PendingEvent::Kind kind, const ContactTracker::Pair& pair, bool withPoint);
  void deliverSide(const PendingEvent& event, bool sideA);

  World& world_;
  glm::vec3 gravity_{0.0f, -Physics::standardGravity, 0.0f};
  LayerMatrix layers_;
  // Fixed-step time not yet simulated, as the clock keeps it: how far between two steps a frame is.

  // The entries outlive the Bullet world, which still reaches its objects as it goes.
  std::vector<std::unique_ptr<ColliderEntry>> colliderPool_;
  std::vector<ColliderEntry*> freeColliders_;
  std::vector<ColliderEntry*> colliders_;
  std::vector<std::unique_ptr<BodyEntry>> bodyStore_;
  std::vector<BodyEntry*> bodies_;

  ContactTracker tracker_;
  std::vector<PendingEvent> pending_;
  std::vector<Ref<Behaviour>> receivers_;
  bool delivering_ = false;

  btDefaultCollisionConfiguration config_;
  PairDispatcher dispatcher_;
  SplitBroadphase broadphase_;
  PairFilter filter_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld dynamics_;
};

glm::vec3 toGlm(const btVector3& v);
btVector3 toBt(const glm::vec3& v);
btTransform toBt(const Pose& pose);
Pose toPose(const btTransform& t);
bool finite(const Pose& pose);

}  // namespace eng
