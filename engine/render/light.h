#pragma once
// The sun: one directional light shining along its object's +z. The first enabled one lights the
// scene; without any, a warm late-afternoon sun does. A light with "lightsScene": false lights only
// the cameras that name it as their own (a page's studio light).
//   {"class": "Light", "color": "#FFDEB3", "intensity": 0.85}
#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"

namespace eng {

class Light : public Behaviour {
 public:
  glm::vec3 color{1.0f, 0.87f, 0.70f};
  float intensity = 0.85f;
  bool lightsScene = true;

  ~Light() override;
  void onEnable() override;
  void onDisable() override;

 private:
  int slot_ = -1;
};

}  // namespace eng
