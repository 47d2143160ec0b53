#pragma once
// On the main camera: during the balloon flight the fog draws in as the hero climbs and the
// distant city backdrop fades out; ResetValue puts both back as they are on the ground.
#include <glm/glm.hpp>

#include "engine/render/render_fields.h"
#include "engine/scene/behaviour.h"

class ChangeHeightFog : public eng::Behaviour {
 public:
  float maxHeight = 50.0f;
  glm::vec2 fogOrigin{70.0f, 130.0f};
  glm::vec2 fogMinValue{0.0f, 30.0f};
  eng::MaterialPtr matBGFakeCity;
  glm::vec4 colorOrigin{1.0f};

  void start() override;
  void fixedUpdate() override;
  void ResetValue();
};
