#pragma once
// What the whole scene shares: linear fog, the ambient light and the sky backdrop. Game code reads
// and changes them at any time; a RenderEnvironment component in a scene sets them when it is
// shown.
//   {"class": "RenderEnvironment", "fog": true, "fogStart": 70, "fogEnd": 130,
//    "fogColor": "#F5CFA0", "ambientSkyColor": "#8FA6C8", "ambientGroundColor": "#7A6250",
//    "sky": "sky"}
// Fog blends a surface towards fogColor from fogStart (clear) to fogEnd (all fog), by distance
// ahead of the camera. The sky is a gradient from "_HorizonColor" to "_TopColor" of the sky
// material, with a warm glow towards the sun turned by "_Rotation" degrees about the vertical.
#include <glm/glm.hpp>

#include "engine/render/render_fields.h"
#include "engine/scene/behaviour.h"

namespace eng {

struct RenderSettings {
  bool fog = false;
  float fogStart = 70.0f;
  float fogEnd = 130.0f;
  glm::vec3 fogColor{0.96f, 0.81f, 0.63f};
  glm::vec3 ambientSky{0.50f, 0.54f, 0.64f};
  glm::vec3 ambientGround{0.36f, 0.31f, 0.28f};
  // Null: the default late-afternoon gradient.
  MaterialPtr sky;
};

RenderSettings& renderSettings();
// Back to the defaults (a new game starts).
void resetRenderSettings();

class RenderEnvironment : public Behaviour {
 public:
  bool fog = false;
  float fogStart = 70.0f;
  float fogEnd = 130.0f;
  glm::vec3 fogColor = RenderSettings{}.fogColor;
  glm::vec3 ambientSkyColor = RenderSettings{}.ambientSky;
  glm::vec3 ambientGroundColor = RenderSettings{}.ambientGround;
  MaterialPtr sky;

  void onEnable() override;
};

}  // namespace eng
