#pragma once
// A rigid body: its object moves under gravity, forces and contacts, with the colliders on it and
// below it as its shape. A kinematic body moves only where its transform is put, and still gets
// contacts and triggers.
//
// Writing the transform of a dynamic body is a teleport: the body moves by what the write changed
// and keeps its velocity. The settings below may be changed at any time; they count from the next
// physics step (or at once, for the velocity calls that follow them).
#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"

namespace eng {

struct BodyEntry;

enum class ForceMode {
  force,           // a push over the next step, in newtons
  acceleration,    // the same regardless of mass
  impulse,         // an instant change of momentum
  velocityChange,  // an instant change of velocity, regardless of mass
};

class RigidBody : public Behaviour {
 public:
  ~RigidBody() override;

  float mass = 1.0f;
  bool isKinematic = false;
  bool useGravity = true;
  // Shows the body between fixed steps where it would be in between, so falls look smooth at any
  // frame rate.
  bool interpolate = false;
  // The body is never put to sleep by the physics itself (sleep() still works).
  bool neverSleep = false;
  bool freezePositionX = false;
  bool freezePositionY = false;
  bool freezePositionZ = false;
  bool freezeRotation = false;

  // Frozen axes keep none of what is set.
  glm::vec3 velocity() const;
  void setVelocity(const glm::vec3& velocity);
  // Degrees per second about the world axes.
  glm::vec3 angularVelocity() const;
  void setAngularVelocity(const glm::vec3& degreesPerSecond);
  // Frozen axes take nothing of it; a kinematic body ignores it.
  void addForce(const glm::vec3& amount, ForceMode mode = ForceMode::force);

  // A sleeping body stands still, with no velocity, until it is woken, pushed, given a velocity or
  // teleported. Its contacts stay as they are.
  void sleep();
  void wakeUp();
  bool isSleeping() const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  BodyEntry* entry_ = nullptr;
};

}  // namespace eng
