/*
 * Turns glm boxes into Bullet sizes and transforms, and compares vectors and transforms with a
 * tolerance that treats differences of rounding size as equal. Sizes are half extents throughout.
 */
#include "engine/physics/box_shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"

namespace eng {
namespace {

constexpr float smallestHalf = 1e-4f;
constexpr float usualMargin = 0.04f;
constexpr float tolerance = 1e-5f;

btMatrix3x3 basis(const glm::mat3& axes) {
  // Bullet's matrix is written row by row; our axes are columns.
  return btMatrix3x3(axes[0].x, axes[1].x, axes[2].x, axes[0].y, axes[1].y, axes[2].y, axes[0].z, axes[1].z,
                     axes[2].z);
}

}  // namespace

void resizeBox(btBoxShape& shape, const glm::vec3& half) {
  const glm::vec3 h = glm::max(half, glm::vec3(smallestHalf));
  const float margin = std::min(usualMargin, 0.5f * std::min({h.x, h.y, h.z}));
  // setMargin() adjusts the stored dimensions itself, so they are written after it. Bullet adds
  // the margin back: a half size of 0.02 is stored as 0.01 plus a margin of 0.01.
  shape.setMargin(margin);
  shape.setImplicitShapeDimensions(toBt(h) - btVector3(margin, margin, margin));
}

btTransform placement(const OrientedBox& box) { return btTransform(basis(box.axes), toBt(box.centre)); }

btTransform partPlacement(const Pose& body, const OrientedBox& box) {
  const glm::mat3 toBody = glm::mat3_cast(glm::inverse(body.rotation));
  OrientedBox local = box;
  local.centre = toBody * (box.centre - body.position);
  local.axes = toBody * box.axes;
  return placement(local);
}

bool nearlySame(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = glm::abs(a - b);
  // The allowance grows with the largest component of a: 0.00001 up to 1, but 0.01 at 1000.
  return std::max({d.x, d.y, d.z}) <= tolerance * std::max(1.0f, std::max({std::abs(a.x), std::abs(a.y), std::abs(a.z)}));
}

bool nearlySame(const btTransform& a, const btTransform& b) {
  if (!nearlySame(toGlm(a.getOrigin()), toGlm(b.getOrigin()))) return false;
  for (int r = 0; r < 3; ++r)
    if (!nearlySame(toGlm(a.getBasis()[r]), toGlm(b.getBasis()[r]))) return false;
  return true;
}

}  // namespace eng
