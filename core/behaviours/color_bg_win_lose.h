#pragma once
// The race result view's backdrop and glow, coloured for a win or a loss.
#include <glm/glm.hpp>

#include "engine/render/render_fields.h"
#include "engine/scene/behaviour.h"

class ColorBGWinLose : public eng::Behaviour {
 public:
  eng::MaterialPtr matBackground;
  eng::MaterialPtr matGlow;
  glm::vec4 winBackground{1.0f};
  glm::vec4 loseBackground{1.0f};
  glm::vec4 winGlow{1.0f};
  glm::vec4 loseGlow{1.0f};

  void SetColor(bool winStatus);
};
