// The balloon flight: the balloon taken on board, the climb into the fog while the track changes
// to another town below, the drift down into it and the landing that leaves the balloon behind.
#include "core/behaviours/change_height_fog.h"
#include "core/hub/modules.h"
#include "engine/anim/clip_player.h"
#include "engine/base/motion.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "runner/camera_controller.h"
#include "runner/hero_controller.h"
#include "runner/item_information.h"
#include "track/terrain_controller.h"

namespace {

// How long the balloon stays on the track after the landing.
constexpr float balloonLeftFor = 3.0f;

ChangeHeightFog* flightFog(CameraController* camera) {
  return camera ? camera->gameObject().getComponent<ChangeHeightFog>() : nullptr;
}

}  // namespace

void HeroController::TakeBalloon(eng::GameObject& item) {
  SetPosition(item.transform().position());
  DestroyBalloon();
  // The hero carries a copy; the item itself goes back to its chunk for the next pass.
  eng::World& world = gameObject().world();
  eng::GameObject* balloon = world.instantiate(item, item.transform().position(), item.transform().rotation());
  balloon->setParent(&gameObject(), true);
  if (auto* trigger = balloon->getComponent<eng::Collider>()) trigger->setEnabled(false);
  // The copy is a model now, never an item a chunk re-arms or a magnet pulls; it stands upright
  // (no spin left in it) so that whatever it is left on later cannot skew it.
  if (auto* info = balloon->getComponent<ItemInformation>()) {
    info->ResetItem();
    world.destroy(info);
  }
  if (eng::GameObject* glow = balloon->findChild("Glow")) glow->setActive(false);
  myHotAirBalloon = balloon;
  if (auto* info = item.getComponent<ItemInformation>()) info->ResetItem();
  item.setActive(false);
  RunFunctionItem(TypeItems::balloon, item.transform().position().x, false);
}

void HeroController::EndPowerUpsForBalloon() {
  // The flights end on the spot, without their end clips; the board waits hidden.
  RemoveProgress(TypeItems::jetpack);
  RemoveProgress(TypeItems::hoverbike);
  skisHide = Modules::HideModelUseItem(&gameObject(), "Skis");
  if (Modules::useCable) {
    Modules::useCable = false;
    Modules::RemoveModelUseItem(&gameObject(), "Cable");
  }
  if (Modules::useRocket) {
    Modules::useRocket = false;
    Modules::RemoveModelUseItem(&gameObject(), "Rocket");
  }
  Modules::useJumper = false;
}

void HeroController::FlyBalloon() {
  checkFalling = false;
  ResetCameraFollow();
  speedFlying = numSpeedAct * speedBalloonFly;
  if (eng::RigidBody* body = Body()) {
    body->isKinematic = true;
    body->useGravity = false;
    body->interpolate = false;
  }
  mesFlyBalloon = true;
  if (ChangeHeightFog* fog = flightFog(RunCamera())) fog->setEnabled(true);
  runTimeFlying = 0.0f;
}

void HeroController::RunFlyBalloon() {
  if (!mesFlyBalloon) return;
  const glm::vec3 here = Position();
  const glm::vec3 next =
      eng::moveTowards(here, {here.x, balloonHeight, 0.0f}, speedFlying * eng::Time::deltaTime());
  SetPosition(next);
  if (next.y < balloonHeight) {
    LowerCameraPitch();
    return;
  }
  if (!isFlying) {
    isFlying = true;
    if (TerrainController* track = TerrainController::Current()) track->SetNewScene(-1);
  }
  runTimeFlying += eng::Time::deltaTime();
  if (runTimeFlying >= timeFlying) SetFallBalloon();
}

void HeroController::SetFallBalloon() {
  RemoveSpeedSlow();
  isFlying = false;
  checkFalling = true;
  mesFlyBalloon = false;
  SetRigibodyNormal();
  if (CameraController* camera = RunCamera()) camera->ResetDeltaPoint();
}

void HeroController::LandBalloon(eng::GameObject& landedOn) {
  HandleOnTerrain();
  PlayAniKind(TypeAniRun::balloonDown);
  if (eng::GameObject* balloon = myHotAirBalloon.get()) {
    // It stays where it came down and goes by with the track. The world's own timer removes it,
    // so neither a crash that cancels the hero's calls nor a chunk put away first keeps it.
    balloon->setParent(&landedOn, true);
    gameObject().world().destroy(balloon, balloonLeftFor);
    // Its template's first clip lets it go up and away, so the camera passes under it.
    if (auto* player = balloon->getComponent<eng::ClipPlayer>(); player && !player->clips.value.empty())
      player->play(player->clips.value.front());
  }
  if (ChangeHeightFog* fog = flightFog(RunCamera())) {
    fog->ResetValue();
    fog->setEnabled(false);
  }
}

void HeroController::DestroyBalloon() {
  if (eng::GameObject* balloon = myHotAirBalloon.get()) gameObject().world().destroy(balloon);
  myHotAirBalloon = nullptr;
}
