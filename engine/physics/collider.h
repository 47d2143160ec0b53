#pragma once
// A box collider: the unit box centred on its object, sized by the object's scale, so an object of
// scale (2, 4, 1) collides as a 2 × 4 × 1 box. Without a rigid body above it, a collider follows
// its object wherever the transform puts it (the track moves this way); under a body it is part of
// that body. A trigger pushes nothing and reports who enters and leaves it.
#include "engine/physics/bounds.h"
#include "engine/scene/behaviour.h"

namespace eng {

class RigidBody;
struct ColliderEntry;

class Collider : public Behaviour {
 public:
  ~Collider() override;

  // Authored; may be changed at any time and counts from the next physics step or query.
  bool isTrigger = false;

  // The box's world bounds, from the transform as it is now.
  Bounds bounds() const;
  // The body this collider belongs to while it takes part in physics, or null.
  RigidBody* attachedRigidBody() const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  ColliderEntry* entry_ = nullptr;
};

}  // namespace eng
