/*
 * Builds one snapshot of the sun, ambient light, fog, bend and sky, starting from built-in
 * defaults and overwriting them from the registered lights, curved worlds, render settings and sky
 * material. The sky's sun is turned from the chosen light, so the light has to be settled before
 * the sky.
 */
#include "engine/render/frame_state.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/curved_world.h"
#include "engine/render/light.h"
#include "engine/render/render_registry.h"
#include "engine/render/render_settings.h"
#include "engine/scene/transform.h"

namespace eng::detail {
namespace {

// A low, warm sun over the left shoulder of a player running along +z.
const glm::vec3 kDefaultToSun = glm::normalize(glm::vec3(-0.45f, 0.55f, -0.70f));
const glm::vec3 kDefaultSunColor{0.85f, 0.74f, 0.60f};
const glm::vec3 kDefaultSkyTop{0.33f, 0.55f, 0.86f};

}  // namespace

FrameState gatherFrameState(std::int64_t frame) {
  FrameState s;
  s.frame = frame;
  const RenderRegistry& reg = renderRegistry();
  const RenderSettings& settings = renderSettings();

  s.toLight = kDefaultToSun;
  s.lightColor = kDefaultSunColor;
  const Light* light = nullptr;
  // The first visited light with lightsScene set wins; later ones leave the choice alone.
  reg.lights.visit([&](const Light& l) { light = light || !l.lightsScene ? light : &l; });
  if (light) {
    // forward is the way the light travels, so it is negated to point back at the source.
    s.toLight = -glm::normalize(light->transform().forward());
    s.lightColor = light->color * light->intensity;
  }
  s.ambientSky = settings.ambientSky;
  s.ambientGround = settings.ambientGround;

  s.fog = settings.fog;
  s.fogStart = settings.fogStart;
  s.fogEnd = settings.fogEnd;
  s.fogColor = settings.fogColor;

  const CurvedWorld* curve = nullptr;
  reg.curves.visit([&](const CurvedWorld& c) { curve = curve ? curve : &c; });
  if (curve) {
    s.bend = true;
    // With bendY 1.5 this stores 0.0015, and a point 100 units past biasY drops 0.0015 x 100^2 =
    // 15 units.
    s.bendParams = {curve->bendX * CurvedWorld::unit, curve->bendY * CurvedWorld::unit, curve->biasX, curve->biasY};
  }

  // The horizon meets the fog in the same colour, so far ground fades into the sky.
  s.skyHorizon = settings.fogColor;
  s.skyTop = kDefaultSkyTop;
  float turn = 0.0f;
  if (const Material* sky = settings.sky.get()) {
    if (sky->hasProperty("_HorizonColor")) s.skyHorizon = glm::vec3(sky->getColor("_HorizonColor"));
    if (sky->hasProperty("_TopColor")) s.skyTop = glm::vec3(sky->getColor("_TopColor"));
    turn = sky->getFloat("_Rotation");
  }
  // The turn about the vertical axis moves the sky's sun alone; toLight keeps the light's own
  // direction.
  s.toSun = glm::angleAxis(glm::radians(turn), glm::vec3(0, 1, 0)) * s.toLight;
  s.sunGlow = s.lightColor;
  return s;
}

}  // namespace eng::detail
