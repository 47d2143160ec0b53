#pragma once
// A collider as it stands in the world: the unit box centred on its object, carried by the object's
// world matrix. All the exact tests of the physics facility (rays, spheres, points, contact points)
// are done on these boxes; Bullet only finds the candidates.
#include <glm/glm.hpp>

#include "engine/physics/bounds.h"

namespace eng {

bool finite(const glm::vec3& v);

struct OrientedBox {
  glm::vec3 centre{0.0f};
  glm::mat3 axes{1.0f};  // unit columns: the box's own x, y and z in the world
  glm::vec3 half{0.5f};

  // The unit box under a world matrix: the columns' lengths give the size, so a scaled object gets
  // a box of its scale. A mirrored matrix gives the same box, since a box is symmetric.
  static OrientedBox fromMatrix(const glm::mat4& m);

  bool finite() const;
  glm::vec3 toLocal(const glm::vec3& world) const { return glm::transpose(axes) * (world - centre); }
  glm::vec3 toWorld(const glm::vec3& local) const { return centre + axes * local; }
  Bounds bounds() const;
  // Strictly inside: a point on the surface is not.
  bool containsStrictly(const glm::vec3& p) const;
  bool touchesSphere(const glm::vec3& centre, float radius) const;
  // Distance along a unit direction to where the ray enters the box, if it does within maxDistance.
  // A ray that starts inside never hits the box it starts in.
  bool raycast(const glm::vec3& origin, const glm::vec3& unitDirection, float maxDistance, float& distance) const;
};

// The centre of the region where two boxes overlap, worked out in the frame of `a`: exact when the
// boxes are aligned with each other, as the track and the hero are. Where they only touch, or a
// step left a thin gap, it is the middle of that contact face or gap.
glm::vec3 overlapCentre(const OrientedBox& a, const OrientedBox& b);

}  // namespace eng
