// Lane changes: the swipe, the start of the move and the step that carries the hero across.
#include "core/hub/modules.h"
#include "engine/time/clock.h"
#include "localisation/all_languages.h"
#include "runner/hero_controller.h"
#include "engine/base/motion.h"

void HeroController::MoveLeft(bool checkMoreMove) { StartSideMove(true, checkMoreMove); }

void HeroController::MoveRight(bool checkMoreMove) { StartSideMove(false, checkMoreMove); }

void HeroController::StartSideMove(bool moveLeft, bool checkMoreMove) {
  if (Modules::statusGame != StatusGame::play) return;
  // A swipe during a side move or a bounce-back is refused. With checkMoreMove it is kept as 1 for
  // left or 2 for right, the codes AutoControlLast reads, and replaces any swipe kept before.
  if (!doneBackHero || !doneMoveLeftRight) {
    if (checkMoreMove) addMoreMove = moveLeft ? 1 : 2;
    return;
  }
  // Past the outer lane only when nothing holds the hero to the track.
  const bool outerLane = moveLeft ? numberLaneOld < 0 : numberLaneOld >= 1;
  if (outerLane && (Modules::gameGuide == "YES" || Modules::useBonus || InFlight())) return;

  AllLanguages::EnsureBuilt();
  if (moveLeft)
    AdvanceGuide(0, AllLanguages::playSwipeRight, 180.0f);
  else
    AdvanceGuide(1, AllLanguages::playSwipeUp, 270.0f);

  Modules::PlayAudioClipFree(Modules::audioSwipeMove, false);
  MoveHero(moveLeft);

  // A side clip on the ground or in a flight; a lane change in mid-jump keeps the jump clip.
  if ((doneJumpHero || InFlight()) && !checkFalling && typeAniRun >= TypeAniRun::runNormal &&
      typeAniRun <= TypeAniRun::runCableMagnet) {
    const TypeAniRun first = moveLeft ? TypeAniRun::moveNormalLeft : TypeAniRun::moveNormalRight;
    // The side clips must be declared in the same order as the run clips: a run two places after
    // runNormal gives the clip two places after first.
    PlayAniKind(TypeAniRun(int(first) + int(typeAniRun) - int(TypeAniRun::runNormal)));
  }
}

void HeroController::MoveHero(bool moveLeft) {
  // Here 1 puts the wall on the left and 2 on the right. A move towards it starts nothing; a move
  // away goes on below.
  if (handleJumpSkisWall != 0) {
    numberLaneNew = numberLaneOld;
    const bool towardsWall = moveLeft ? handleJumpSkisWall == 1 : handleJumpSkisWall == 2;
    if (towardsWall) return;
  }
  ResetDown(false, false);
  speedMove = numSpeedAct * speedMoveLeftRight;
  ResetCameraFollow();
  oldPointBefore = {LaneX(numberLaneOld), Position().y, 0.0f};
  doneMoveLeftRight = false;
  numberLaneNew = numberLaneOld + (moveLeft ? -1 : 1);
  sightCheckMove = numberLaneNew < numberLaneOld ? -1 : 1;
  stopMoveLeftRight = false;
  mesStartMove = true;
  addMoreMove = 0;
}

void HeroController::RunMoveHero() {
  if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect)
    mesStartMove = false;
  if (!mesStartMove || stopMoveLeftRight) return;
  const glm::vec3 here = Position();
  const glm::vec3 target{LaneX(numberLaneNew), here.y, 0.0f};
  const glm::vec3 next = eng::moveTowards(here, target, speedMove * eng::Time::deltaTime());
  SetPosition(next);
  // The distance left times the direction is zero or less once the lane is reached or passed, on
  // either side. Going left to -5, at -3 it is -2 * -1 = 2, so the move goes on.
  if ((target.x - next.x) * float(sightCheckMove) <= 0.0f) SetDoneMoveLeftRight();
}

void HeroController::SetDoneMoveLeftRight() {
  handleJumpSkisWall = 0;
  RemoveSpeedSlow();
  mesStartMove = false;
  doneMoveLeftRight = true;
  const glm::vec3 landed{LaneX(numberLaneNew), Position().y, 0.0f};
  SetPosition(landed);
  numberLaneOld = numberLaneNew;
  oldPointBefore = landed;
  SetFallingAfterAction(true, true);
  // Runs last because a kept swipe may start the next move at once: it needs numberLaneOld at the
  // new lane and doneMoveLeftRight true, or it would be refused and kept again.
  AutoControlLast();
}
