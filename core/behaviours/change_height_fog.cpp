/*
 * Scales the global fog distances and the backdrop's opacity by the hero's height during the
 * flyScene state. fixedUpdate() works from the origin values each time, so nothing accumulates.
 * Outside that state it writes nothing, and the last values stay until ResetValue() restores the
 * origins.
 */
#include "core/behaviours/change_height_fog.h"

#include <algorithm>

#include "core/hub/modules.h"
#include "engine/base/log.h"
#include "engine/render/render_settings.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"

ENG_REGISTER(ChangeHeightFog) {
  c.field("maxHeight", &ChangeHeightFog::maxHeight)
      .field("fogOrigin", &ChangeHeightFog::fogOrigin).ascending()
      .field("fogMinValue", &ChangeHeightFog::fogMinValue)
      .field("matBGFakeCity", &ChangeHeightFog::matBGFakeCity)
      .field("colorOrigin", &ChangeHeightFog::colorOrigin)
      .method("ResetValue", &ChangeHeightFog::ResetValue);
}

void ChangeHeightFog::start() {
  if (!matBGFakeCity) {
    eng::log::error("ChangeHeightFog on '{}': no matBGFakeCity material; the fog stays as it is",
                    eng::objectPath(&gameObject()));
  }
}

void ChangeHeightFog::fixedUpdate() {
  if (!matBGFakeCity || !Modules::mainCharacter || Modules::statusGame != StatusGame::flyScene) return;
  // At height 25 with the default fields, rise is 0.5: the fog runs from 35 to 65 and the
  // backdrop's alpha is 0.5. A maxHeight of zero or less counts as fully risen, which avoids
  // dividing by zero.
  const float rise = maxHeight > 0.0f ? Modules::mainCharacter->transform().position().y / maxHeight : 1.0f;
  eng::RenderSettings& settings = eng::renderSettings();
  settings.fogStart = std::max(fogMinValue.x, fogOrigin.x - rise * fogOrigin.x);
  settings.fogEnd = std::max(fogMinValue.y, fogOrigin.y - rise * fogOrigin.y);
  // rise passes 1 above maxHeight, so the alpha is held at 0.
  matBGFakeCity->setColor("_Color", {colorOrigin.r, colorOrigin.g, colorOrigin.b, std::max(0.0f, 1.0f - rise)});
}

void ChangeHeightFog::ResetValue() {
  eng::RenderSettings& settings = eng::renderSettings();
  settings.fogStart = fogOrigin.x;
  settings.fogEnd = fogOrigin.y;
  if (matBGFakeCity) matBGFakeCity->setColor("_Color", colorOrigin);
}
