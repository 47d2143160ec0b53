// How the hero's moves reach the run camera: the follow lag it shortens for jumps and flights and
// puts back afterwards.
#include "core/hub/modules.h"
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
