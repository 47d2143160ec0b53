// How the hero's moves reach the run camera: the follow lag it shortens for jumps and flights and
// puts back afterwards.
#include <algorithm>

#include "core/hub/modules.h"
#include "engine/scene/transform.h"
#include "engine/time/clock.h"
#include "runner/camera_controller.h"
#include "runner/hero_controller.h"

CameraController* HeroController::RunCamera() const {
  return Modules::containMainGame ? Modules::containMainGame->getComponentInChildren<CameraController>() : nullptr;
}

void HeroController::ResetCameraFollow() const {
  if (CameraController* camera = RunCamera()) camera->ResetTimeFollow();
}

void HeroController::SetCameraFollow(float lag) const {
  if (CameraController* camera = RunCamera()) camera->timeFollow = lag;
}

void HeroController::LowerCameraPitch() const {
  CameraController* camera = RunCamera();
  if (!camera) return;
  eng::Transform& view = camera->transform();
  glm::vec3 angles = view.eulerAngles();
  angles.x = std::max(angles.x - 70.0f * eng::Time::deltaTime(), 0.0f);
  view.setEulerAngles(angles);
}
