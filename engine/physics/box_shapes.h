#pragma once
// Our boxes as Bullet boxes: sizes, and placements in the world or within a body.
#include <btBulletDynamicsCommon.h>

#include "engine/physics/oriented_box.h"

namespace eng {

struct Pose;

// Gives a Bullet box exactly these half sizes. Its margin (Bullet's rounding of corners) stays
// inside the box and shrinks for thin boxes; a box of no size at all is kept just above zero.
void resizeBox(btBoxShape& shape, const glm::vec3& half);

btTransform placement(const OrientedBox& box);
// The box's placement in the frame of a body at `body`.
btTransform partPlacement(const Pose& body, const OrientedBox& box);
bool nearlySame(const btTransform& a, const btTransform& b);
bool nearlySame(const glm::vec3& a, const glm::vec3& b);

}  // namespace eng
