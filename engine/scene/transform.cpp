#include "engine/scene/transform.h"

#include <cmath>

#include "engine/scene/game_object.h"

namespace eng {
namespace {

float wrapDegrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // fmod can leave 360 after adding to a tiny negative number.
  return d >= 360.0f ? 0.0f : d;
}

}  // namespace

glm::quat quatFromEuler(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 eulerFromQuat(const glm::quat& rotation) {
  // The matrix is Ry * Rx * Rz; m[c][r] in GLM's column-major layout.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float m12 = m[2][1];
  float x, y, z;
  if (std::abs(m12) < 0.99999f) {
    x = std::asin(-m12);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: y and z turn about the same axis, so z takes none of it.
    x = m12 < 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

void Transform::setLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  markWorldDirty();
}

void Transform::setLocalRotation(const glm::quat& q) {
  localRotation_ = glm::normalize(q);
  markWorldDirty();
}

void Transform::setLocalScale(const glm::vec3& s) {
  localScale_ = s;
  markWorldDirty();
}

glm::mat4 Transform::localMatrix() const {
  glm::mat4 m = glm::mat4_cast(localRotation_);
  m[0] *= localScale_.x;
  m[1] *= localScale_.y;
  m[2] *= localScale_.z;
  m[3] = glm::vec4(localPosition_, 1.0f);
  return m;
}

const glm::mat4& Transform::localToWorld() const {
  if (worldDirty_) {
    const Transform* p = parent();
    world_ = p ? p->localToWorld() * localMatrix() : localMatrix();
    worldDirty_ = false;
  }
  return world_;
}

glm::quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

glm::vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(const glm::vec3& p) {
  const Transform* par = parent();
  setLocalPosition(par ? par->inverseTransformPoint(p) : p);
}

void Transform::setRotation(const glm::quat& q) {
  const Transform* par = parent();
  setLocalRotation(par ? glm::inverse(par->rotation()) * q : q);
}

void Transform::lookAt(const glm::vec3& worldTarget) {
  const glm::vec3 dir = worldTarget - position();
  if (glm::length(dir) < 1e-6f) return;
  const glm::vec3 f = glm::normalize(dir);
  // Yaw about y, then pitch about x, in the z-x-y order the Euler angles use.
  const float yaw = glm::degrees(std::atan2(f.x, f.z));
  const float pitch = glm::degrees(-std::asin(glm::clamp(f.y, -1.0f, 1.0f)));
  setRotation(quatFromEuler({pitch, yaw, 0.0f}));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(localToWorld()) * glm::vec4(world, 1.0f));
}

void Transform::markWorldDirty() {
  // A dirty transform always has dirty descendants: a child cleans its parent before itself.
  if (worldDirty_) return;
  worldDirty_ = true;
  for (int i = 0; i < owner_.childCount(); ++i) owner_.child(i)->transform().markWorldDirty();
}

}  // namespace eng
