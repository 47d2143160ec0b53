#include "runner/curved_controller.h"

#include "core/hub/modules.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/time/random.h"

namespace {

// One parameter's drift: a step is drawn (and nothing moves) when none is under way; otherwise
// the parameter moves by it, and reaching a bound ends the drift there.
void Drift(float& parameter, bool& running, float& step, const glm::vec2& speed, float minimum, float maximum) {
  if (!running) {
    step = eng::random().range(speed.x, speed.y) * Modules::speedGame;
    running = true;
    return;
  }
  parameter += step;
  if (parameter > maximum) {
    parameter = maximum;
    running = false;
  } else if (parameter < minimum) {
    parameter = minimum;
    running = false;
  }
}

}  // namespace

void CurvedController::start() {
  // The bend sits on the main camera together with the page, the track and the camera's own
  // behaviours, so the setting switches the bend, never the object.
  bend_ = gameObject().getComponent<eng::CurvedWorld>();
  FollowSetting();
}

void CurvedController::FollowSetting() {
  if (bend_) bend_->setEnabled(Modules::curvedWorld != 0);
}

void CurvedController::fixedUpdate() {
  FollowSetting();
  if (!bend_ || Modules::curvedWorld == 0 || Modules::statusGame != StatusGame::play) return;
  Drift(bend_->bendX, mesRunXBend, valueXBend, speedXBend, minXBend, maxXBend);
  Drift(bend_->bendY, mesRunYBend, valueYBend, speedYBend, minYBend, maxYBend);
  Drift(bend_->biasX, mesRunXBias, valueXBias, speedXBias, minXBias, maxXBias);
  Drift(bend_->biasY, mesRunYBias, valueYBias, speedYBias, minYBias, maxYBias);
}

ENG_REGISTER(CurvedController) {
  c.field("maxXBend", &CurvedController::maxXBend)
      .field("minXBend", &CurvedController::minXBend)
      .field("maxXBias", &CurvedController::maxXBias)
      .field("minXBias", &CurvedController::minXBias)
      .field("maxYBend", &CurvedController::maxYBend)
      .field("minYBend", &CurvedController::minYBend)
      .field("maxYBias", &CurvedController::maxYBias)
      .field("minYBias", &CurvedController::minYBias)
      .field("speedXBend", &CurvedController::speedXBend).ascending()
      .field("speedYBend", &CurvedController::speedYBend).ascending()
      .field("speedXBias", &CurvedController::speedXBias).ascending()
      .field("speedYBias", &CurvedController::speedYBias).ascending();
}
