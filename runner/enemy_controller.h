#pragma once
// The chaser: the guard who runs behind the hero. It waits near (just behind the hero, in sight)
// or far (out of sight), as the hub's chaser distance says, moving between the two when the
// distance changes; across the track it replays the hero's path and moves a few physics steps
// late, so it seems to follow the hero's footsteps. It idles in the menu, and ends a run with the
// catch or the stunned clip.
#include <glm/glm.hpp>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/anim/clip_player.h"
#include "engine/scene/behaviour.h"
#include "runner/hero_types.h"

class HeroController;

class EnemyController : public eng::Behaviour {
 public:
  // --- authored on the template
  eng::Ref<eng::ClipPlayer> aniEnemy;
  eng::AnimationClip aniRun, aniJump, aniFall, aniStan, aniAttack, aniIdleStart;
  float numEditSpeed = 0.75f;
  // How late the chaser replays the hero, in physics steps.
  int timeDelayFollow = 10;
  bool playAudio = true;
  int speedMoveNearFar = 15;
  float pointZNear = 0.0f;
  // Further behind than pointZNear.
  float pointZFar = 0.0f;
  float pointX = 0.0f;

  // --- state
  // The hero state the chaser shows now, and the last one it started a clip for.
  StatusHero mesRunAniNow = StatusHero::run;
  StatusHero mesRunAniOld = StatusHero::run;
  // Hero position minus chaser position when the run (re)starts.
  glm::vec3 detalPoint{0.0f};
  // The hero's recent positions and states, oldest first.
  std::vector<glm::vec3> stepHero;
  std::vector<StatusHero> aniHero;
  // The chaser distance last acted on.
  int oldDistanceEnemy = 1;
  bool mesMoveNearFar = false;
  // The end-of-run clip has been started.
  bool overGame = false;
  eng::Ref<HeroController> myHero;
  // Where the chaser is heading across the track (x and y).
  glm::vec3 pointNewEnemy{0.0f};
  // The move between near and far: its speed, where it ends along z, and its direction (+1
  // forwards to near, -1 back to far).
  float speedMove = 1.0f;
  float pointFinalMove = 1.0f;
  int sightCheckMove = 1;

  void ReStart(bool firstStart);
  // At once at the near place, or the far one out of sight while the chaser has fallen back: at
  // pointX, or staying in its own lane.
  void SetNearFarPoint(bool newPointX);
  // The figure is the chaser's children; the bonus road keeps it hidden.
  void ShowMesh();
  void HideMesh();
  void CallAniNew(const eng::AnimationClip& aniClip, StatusHero typeAni, bool loopAni, float speedMore, float speedAdd,
                  float maxSpeed);
  // Plays the clip at that speed, as it wraps by itself; its length in seconds at that speed.
  float CallAniMenu(const eng::AnimationClip& aniClip, float speedAni);

  void awake() override;
  void fixedUpdate() override;
  void update() override;

 private:
  // Outside a run (menu, start animation, pause) the chaser is left to the page.
  static bool Following();
  // Once a run, the clip for how the hero went down: the catch, or stunned beside a knocked-over
  // hero. Any other end (out of the world) plays neither.
  void PlayEndOfRun(StatusHero heroState);
  void MoveNearFarFollow();
  void RunMoveNearFarFollow();
  // The clip of the hero state being replayed; a jump or run clip starts again when it ends.
  void PlayAnimation();
  void ReturnRunBasic();
};
