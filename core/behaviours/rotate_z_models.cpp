/*
 * Turns a model on each fixed step while startStatus is set. StartRotate() only raises that flag;
 * StopRotate() clears it and puts the model back at originAngle, so a start after a stop begins
 * from that pose.
 */
#include "core/behaviours/rotate_z_models.h"

#include "core/behaviours/turn_about_z.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"

ENG_REGISTER(RotateZModels) {
  c.field("speedRotate", &RotateZModels::speedRotate)
      .field("startStatus", &RotateZModels::startStatus)
      .field("originAngle", &RotateZModels::originAngle)
      .method("StartRotate", &RotateZModels::StartRotate)
      .method("StopRotate", &RotateZModels::StopRotate);
}

void RotateZModels::StartRotate() { startStatus = true; }

void RotateZModels::StopRotate() {
  startStatus = false;
  gameObject().transform().setEulerAngles(originAngle);
}

void RotateZModels::fixedUpdate() {
  if (startStatus) TurnAboutOwnZ(gameObject().transform(), speedRotate);
}
