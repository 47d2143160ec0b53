/*
 * Sets the sky material's "_Rotation" to game time multiplied by speed. As this is no running sum,
 * the angle jumps to the current time's value when updates resume after a pause.
 */
#include "core/behaviours/rotate_sky_box.h"

#include "core/hub/modules.h"
#include "engine/render/render_settings.h"
#include "engine/scene/class_registry.h"
#include "engine/time/clock.h"

ENG_REGISTER(RotateSkyBox) {
  c.field("myMatSky", &RotateSkyBox::myMatSky).field("speed", &RotateSkyBox::speed);
}

void RotateSkyBox::update() {
  if (Modules::reducedEffect > 1) return;
  eng::Material* sky = myMatSky ? myMatSky.get() : eng::renderSettings().sky.get();
  if (sky) sky->setFloat("_Rotation", float(eng::Time::time()) * speed);
}
