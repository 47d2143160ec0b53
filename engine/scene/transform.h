#pragma once
// Placement of an object: local position, rotation and scale under its parent.
// The world frame is left-handed, y up, +z ahead. Euler angles are degrees, applied z, then x,
// then y, and read back in [0, 360).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

class GameObject;

glm::quat quatFromEuler(const glm::vec3& degrees);
glm::vec3 eulerFromQuat(const glm::quat& rotation);

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  glm::vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
  void setLocalPosition(const glm::vec3& p);
  void setLocalRotation(const glm::quat& q);
  void setLocalEulerAngles(const glm::vec3& degrees) { setLocalRotation(quatFromEuler(degrees)); }
  void setLocalScale(const glm::vec3& s);

  glm::vec3 position() const { return glm::vec3(localToWorld()[3]); }
  glm::quat rotation() const;
  glm::vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
  // The scale as seen in the world: the product of the scales up the chain.
  glm::vec3 lossyScale() const;
  void setPosition(const glm::vec3& p);
  void setRotation(const glm::quat& q);
  void setEulerAngles(const glm::vec3& degrees) { setRotation(quatFromEuler(degrees)); }

  void translate(const glm::vec3& worldDelta) { setPosition(position() + worldDelta); }
  // Spins about the object's own axes by the given degrees.
  void rotate(const glm::vec3& degrees) { setLocalRotation(localRotation_ * quatFromEuler(degrees)); }
  void lookAt(const glm::vec3& worldTarget);

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

  // World point to and from this object's local space, scale included.
  glm::vec3 transformPoint(const glm::vec3& local) const { return glm::vec3(localToWorld() * glm::vec4(local, 1)); }
  glm::vec3 inverseTransformPoint(const glm::vec3& world) const;

  const glm::mat4& localToWorld() const;
  glm::mat4 localMatrix() const;

  // Called by the hierarchy when an ancestor moved.
  void markWorldDirty();

 private:
  GameObject& owner_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  mutable glm::mat4 world_{1.0f};
  mutable bool worldDirty_ = true;
};

}  // namespace eng
