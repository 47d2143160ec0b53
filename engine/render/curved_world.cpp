/*
 * Registers the component's fields and keeps each enabled CurvedWorld in the render registry's
 * curves, where the frame's state finds it. The destructor removes it as well as onDisable.
 */
#include "engine/render/curved_world.h"

#include <algorithm>

#include "engine/render/render_registry.h"
#include "engine/scene/class_registry.h"

namespace eng {

ENG_REGISTER(CurvedWorld) {
  c.field("bendX", &CurvedWorld::bendX)
      .field("bendY", &CurvedWorld::bendY)
      .field("biasX", &CurvedWorld::biasX)
      .field("biasY", &CurvedWorld::biasY);
}

CurvedWorld::~CurvedWorld() { detail::renderRegistry().curves.remove(slot_); }
void CurvedWorld::onEnable() { detail::renderRegistry().curves.add(*this, slot_); }
void CurvedWorld::onDisable() { detail::renderRegistry().curves.remove(slot_); }

glm::vec2 curvedWorldOffset(float bendX, float bendY, float biasX, float biasY, float distance) {
  // Nothing bends nearer than its bias. With bendY 1.5, biasY 10 and distance 30, dy is 20 and the
  // drop 0.6.
  const float dx = std::max(0.0f, distance - biasX), dy = std::max(0.0f, distance - biasY);
  return {bendX * CurvedWorld::unit * dx * dx, bendY * CurvedWorld::unit * dy * dy};
}

}  // namespace eng
