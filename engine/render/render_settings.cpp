/*
 * Keeps one settings object for the whole scene, which a RenderEnvironment overwrites with its own
 * fields when it is enabled.
 */
#include "engine/render/render_settings.h"

#include "engine/scene/class_registry.h"

namespace eng {

ENG_REGISTER(RenderEnvironment) {
  c.field("fog", &RenderEnvironment::fog)
      .field("fogStart", &RenderEnvironment::fogStart)
      .field("fogEnd", &RenderEnvironment::fogEnd)
      .field("fogColor", &RenderEnvironment::fogColor)
      .field("ambientSkyColor", &RenderEnvironment::ambientSkyColor)
      .field("ambientGroundColor", &RenderEnvironment::ambientGroundColor)
      .field("sky", &RenderEnvironment::sky);
}

RenderSettings& renderSettings() {
  static RenderSettings settings;
  return settings;
}

// Assigns into the same object, so references taken earlier stay valid.
void resetRenderSettings() { renderSettings() = RenderSettings{}; }

// A one-time copy: later edits to the component do not reach the scene until it is enabled again,
// and the last one enabled wins.
void RenderEnvironment::onEnable() {
  RenderSettings& s = renderSettings();
  s.fog = fog;
  s.fogStart = fogStart;
  s.fogEnd = fogEnd;
  s.fogColor = fogColor;
  s.ambientSky = ambientSkyColor;
  s.ambientGround = ambientGroundColor;
  s.sky = sky;
}

}  // namespace eng
