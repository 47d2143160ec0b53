#pragma once
// What a contact call is told: the other side, and where the two boxes met.
#include <glm/glm.hpp>
#include <span>

namespace eng {

class Collider;
class GameObject;
class RigidBody;

struct Collision {
  // The other collider, its object and its body (null when it has none). In an exit the other
  // collider may have been destroyed this frame: it can still be read, and alive() says so.
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  RigidBody* rigidBody = nullptr;
  // Our own collider that touched; it may sit on a child of the object being called.
  Collider* thisCollider = nullptr;
  // World points of the contact: on an enter, one point at the centre of the region where the two
  // boxes overlap; none on an exit. Valid during the call only.
  std::span<const glm::vec3> contacts;
};

}  // namespace eng
