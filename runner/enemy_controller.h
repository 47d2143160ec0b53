#pragma once
// The chaser: the guard who runs in behind the hero at the start of a run and stands at his near
// place behind the hero's lane. It idles in the menu, runs from the start, and plays the catch or
// the stunned clip when a run ends with the hero caught or knocked down.
#include <glm/glm.hpp>

#include "engine/anim/clip.h"
#include "engine/anim/clip_player.h"
#include "engine/scene/behaviour.h"
#include "runner/hero_types.h"

class HeroController;

class EnemyController : public eng::Behaviour {
 public:
  eng::Ref<eng::ClipPlayer> aniEnemy;
  eng::AnimationClip aniRun, aniJump, aniFall, aniStan, aniAttack, aniIdleStart;
  float numEditSpeed = 0.75f;
  bool playAudio = true;
  float pointZNear = 0.0f;
  float pointZFar = 0.0f;
  float pointX = 0.0f;

  StatusHero mesRunAniNow = StatusHero::run;
  StatusHero mesRunAniOld = StatusHero::run;
  // Hero position minus chaser position when the run (re)starts.
  glm::vec3 detalPoint{0.0f};
  bool overGame = false;
  // Where the chaser is heading across the track.
  glm::vec3 pointNewEnemy{0.0f};
  eng::Ref<HeroController> myHero;

  void ReStart(bool firstStart);
  // At once at the near place (or the far one, out of sight, while the chaser has fallen back):
  // at pointX, or staying in its own lane.
  void SetNearFarPoint(bool newPointX);
  // The figure is the chaser's children; the bonus road keeps it hidden.
  void ShowMesh();
  void HideMesh();
  void CallAniNew(const eng::AnimationClip& aniClip, StatusHero typeAni, bool loopAni, float speedMore,
                  float speedAdd, float maxSpeed);
  // Plays the clip at that speed, as it wraps by itself; its length in seconds at that speed.
  float CallAniMenu(const eng::AnimationClip& aniClip, float speedAni);

  void awake() override;
  void update() override;

 private:
  // Once a run, the clip for how the hero went down: the catch, or stunned beside a knocked-over
  // hero. Any other end (out of the world) plays neither.
  void PlayEndOfRun(StatusHero heroState);
};
