#pragma once
// Bends the world away from the camera, as if it were drawn on a curved surface: a vertex d units
// ahead of the camera moves sideways by bendX x k x max(0, d - biasX)^2 and down by
// bendY x k x max(0, d - biasY)^2, with k = 0.001. So the bends are in thousandths of a unit per
// unit squared (bendY 2 drops a point 100 units past biasY by 20 units) and the biases are
// distances in units; positive bendX turns the far world to the right. The bend is done in the
// camera's space, on the graphics card, for every mesh (not the sky nor the interface); disabling
// the component (or hiding its object) switches it off. The first enabled one counts.
//   {"class": "CurvedWorld", "bendX": 0, "bendY": 1.5, "biasX": 0, "biasY": 10}
#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"

namespace eng {

class CurvedWorld : public Behaviour {
 public:
  static constexpr float unit = 0.001f;

  float bendX = 0.0f;
  float bendY = 0.0f;
  float biasX = 0.0f;
  float biasY = 0.0f;

  ~CurvedWorld() override;
  void onEnable() override;
  void onDisable() override;

 private:
  int slot_ = -1;
};

// The sideways and downward-positive offset of a point `distance` ahead of the camera. The vertex
// shader does the same sum.
glm::vec2 curvedWorldOffset(float bendX, float bendY, float biasX, float biasY, float distance);

}  // namespace eng
