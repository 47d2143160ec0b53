// The hero's start, its restart for a run, menu copies, and the frame step that drives its moves.
#include "runner/hero_controller.h"

#include "core/behaviours/shadow_fixed.h"
#include "core/hub/modules.h"
#include "engine/anim/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

// Caches the components that the later steps use. The body is looked up afresh here and may be
// null, since the code that uses Body() tests it before touching it.
void HeroController::awake() {
  body_ = gameObject().getComponent<eng::RigidBody>();
  // A player already assigned through the registered aniHero field wins; the one on the hero's own
  // object is only the fallback.
  if (!aniHero) aniHero = gameObject().getComponent<eng::ClipPlayer>();
}

// Records the collision body's scale and height as they are at this moment, so it must run while
// the body still has its standing shape. A body already squashed for a roll would be recorded
// squashed.
void HeroController::start() {
  // With no collision body the three origin fields keep whatever values they already hold.
  if (!myCollider) return;
  const eng::Transform& t = myCollider->transform();
  originScaleY = t.localScale().y;
  originScaleX = t.localScale().x;
  // The height is local to the parent, so it does not depend on where the hero stands in the
  // world.
  originPointY = t.localPosition().y;
}

// Turns this object into a display copy by stripping parts according to the value: 0 or less
// leaves a playable hero, 1 removes the rigid body and the collider, 2 or more removes the shadow
// as well. The stored value also makes ReStart, fixedUpdate and update return at once, so a copy
// never runs the moves that expect those parts.
void HeroController::SetupShowMenu(int indexValue) {
  onlyShowMenu = indexValue;
  if (onlyShowMenu < 1) return;
  // A copy shown on a page never takes part in physics.
  eng::World& world = gameObject().world();
  if (eng::RigidBody* body = Body()) world.destroy(body);
  // Drops the reference cached in awake, so that it no longer names the body just handed to
  // destroy.
  body_ = nullptr;
  if (myCollider) world.destroy(myCollider.get());
  if (onlyShowMenu >= 2)
    if (ShadowFixed* shadow = gameObject().getComponent<ShadowFixed>()) world.destroy(shadow);
}

// Puts a playable hero back in the middle lane, running, with the leftovers of the previous run
// cleared. It does not touch Modules::statusGame, so whoever calls it has to set play for the
// per-frame work to resume fully.
void HeroController::ReStart() {
  if (onlyShowMenu >= 1) return;
  ResetCameraFollow();
  ResetStatus();
  ResetDown(false, false);
  // The two lanes must agree when no side move is under way: BackHero copies the old lane into the
  // new one, so a stale old lane would send the first bump to the wrong place.
  numberLaneNew = numberLaneOld = 0;
  // Zero means no wall ride, 1 a wall on the left, 2 on the right. Left at 1 or 2, it would make
  // HandleSideContact ignore bumps from the side.
  handleJumpSkisWall = 0;
  addMoreMove = 0;
  // Only the height survives a restart: a hero at (3, 1.2, 0) goes to (0, 1.2, 0).
  const glm::vec3 start{0.0f, Position().y, 0.0f};
  SetPosition(start);
  // This point is both the target of a bounce-back and what ContactSide measures the lane from. If
  // it stayed at x = 4, an obstacle at x = 0 would be 4 away, over the 1.5 limit, and a side touch
  // on it would count as a bump instead of head-on.
  oldPointBefore = start;
  // CheckEffectBonusDone normally clears this, but the cancelInvoke below drops that call if it is
  // still waiting, so a restart during the road's ending has to clear it here.
  overBonusRoad = false;
  // HandleContact takes a touch from below as a landing only while this flag is up.
  checkFalling = false;
  AddForceHero(7.0f);
  typeAniRun = TypeAniRun::runNormal;
  statusHero = StatusHero::run;
  PlayAniKind(TypeAniRun::runNormal);
  // Must come before the two calls below, or it would cancel them too. Without it each restart
  // would add one more repeating CheckCeintBlock on top of the old one.
  cancelInvoke();
  // Timed calls name their method by string, so the compiler will not notice a renamed method; the
  // string has to match the name registered at the end of the file.
  invoke("UpdateFarEnemy", float(Modules::timeFarEnemy));
  // The first call comes after half a second and the next ones every half second: 0.5, 1.0, 1.5
  // and so on.
  invokeRepeating("CheckCeintBlock", 0.5f, 0.5f);
}

// The physics-rate part of the hero's motion, kept apart from the frame-rate moves in update.
void HeroController::fixedUpdate() {
  if (onlyShowMenu >= 1) return;
  // In a rise or a flight the hero goes where the move takes it.
  if (Modules::statusGame == StatusGame::play && !mesStartJump && !InFlight()) RunOntoSurface();
  // Stands outside the condition above, so it also runs during jumps and flights and in every game
  // status; only menu copies skip it.
  CapFallStep();
}

// Advances each kind of move by one frame, then tests whether the hero has fallen out of bounds.
// The moves come first so that the tests see this frame's final position. They also run in
// statuses other than play, such as the balloon flight and the end of the bonus road; only stop
// freezes them.
void HeroController::update() {
  if (onlyShowMenu >= 1 || Modules::statusGame == StatusGame::stop) return;
  ReturnRunBasic();
  RunMoveHero();
  RunJumpHero();
  RunBackHero();
  RunFlyBalloon();
  // A physics engine puts a resting body to sleep and leaves it out of the simulation until
  // something disturbs it. The hero can keep the same position while it runs in its lane, so it is
  // woken whenever it is found asleep.
  if (eng::RigidBody* body = Body(); body && body->isSleeping()) body->wakeUp();
  // The status is read again here because a move above may have changed it; HoldAboveBonusRoad,
  // for one, sets play. The test also makes each ending below happen once, since both leave play
  // and the next frame stops here.
  if (Modules::statusGame != StatusGame::play) return;
  const glm::vec3 p = Position();
  // Off the edge of the bonus road: only the road ends.
  if (Modules::useBonus && p.y < -5.0f) {
    // The 0 picks the falling animation. useBonus stays true until CheckEffectBonusDone finds the
    // screen covered, so it is the status change to bonusEffect that prevents a repeat. The return
    // keeps a hero at y = -60 on the road from also meeting the -50 test and losing the run.
    SetDownBonusRoad(0);
    return;
  }
  // Out of the world: the run ends.
  if (p.y < -50.0f || p.x > 10.0f || p.x < -10.0f) {
    // The status is set before either ending is handled, so that the next frame no longer reaches
    // these tests. The limits are strict: x = 10 is still inside, x = 10.1 is out.
    Modules::statusGame = StatusGame::over;
    // In a race the fall loses as a crash does: the room is left and the race result banks the run.
    if (Modules::startViewOnline) {
      LeaveRace();
      return;
    }
    // Reached only outside a race; the return above keeps LeaveRace and this call from both ending
    // the same run.
    Modules::HandleGameOver();
  }
}

void HeroController::onDestroy() {
  // A balloon left on the track goes with the hero that brought it.
  DestroyBalloon();
}

// Ties string names to the members of the class. A member left out, such as body_ or
// hiddenForBonus_, has no name here and is filled by the code itself while it runs.
ENG_REGISTER(HeroController) {
  using H = HeroController;
  // The string is the key and the pointer the member, so a member can be renamed without changing
  // its key, while an edited string breaks whatever still uses the old one. Tuning values and
  // assigned objects share the list with running state such as mesStartJump, which the code
  // overwrites during play.
  c.field("idHero", &H::idHero)
      .field("codeBody", &H::codeBody)
      .field("costHero", &H::costHero)
      .field("noteHero", &H::noteHero)
      .field("iconSale", &H::iconSale)
      .field("listObjectHide", &H::listObjectHide)
      .field("modelIdelStun", &H::modelIdelStun)
      .field("modelIdelWin", &H::modelIdelWin)
      .field("modelIdelLose", &H::modelIdelLose)
      .field("aniHero", &H::aniHero)
      .field("aniIdleMenu", &H::aniIdleMenu)
      .field("aniRunNormal", &H::aniRunNormal)
      .field("aniRunMagnet", &H::aniRunMagnet)
      .field("aniRunSkis", &H::aniRunSkis)
      .field("aniRunSkisMagnet", &H::aniRunSkisMagnet)
      .field("aniRunRocket", &H::aniRunRocket)
      .field("aniRunRocketMagnet", &H::aniRunRocketMagnet)
      .field("aniRunCable", &H::aniRunCable)
      .field("aniRunCableMagnet", &H::aniRunCableMagnet)
      .field("aniRunJumper", &H::aniRunJumper)
      .field("aniRunBonus", &H::aniRunBonus)
      .field("aniJumpNormal", &H::aniJumpNormal)
      .field("aniJumpPower", &H::aniJumpPower)
      .field("aniJumpMagnet", &H::aniJumpMagnet)
      .field("aniJumpMagnetPower", &H::aniJumpMagnetPower)
      .field("aniJumpSkis", &H::aniJumpSkis)
      .field("aniJumpSkisPower", &H::aniJumpSkisPower)
      .field("aniJumpSkisMagnet", &H::aniJumpSkisMagnet)
      .field("aniJumpSkisMagnetPower", &H::aniJumpSkisMagnetPower)
      .field("aniFallNormal", &H::aniFallNormal)
      .field("aniFallMagnet", &H::aniFallMagnet)
      .field("aniFallSkis", &H::aniFallSkis)
      .field("aniFallSkisMagnet", &H::aniFallSkisMagnet)
      .field("aniFallRocket", &H::aniFallRocket)
      .field("aniFallCable", &H::aniFallCable)
      .field("aniFallJumper", &H::aniFallJumper)
      .field("aniLeftNormal", &H::aniLeftNormal)
      .field("aniLeftMagnet", &H::aniLeftMagnet)
      .field("aniLeftSkis", &H::aniLeftSkis)
      .field("aniLeftSkisMagnet", &H::aniLeftSkisMagnet)
      .field("aniLeftRocket", &H::aniLeftRocket)
      .field("aniLeftRocketMagnet", &H::aniLeftRocketMagnet)
      .field("aniLeftCable", &H::aniLeftCable)
      .field("aniLeftCableMagnet", &H::aniLeftCableMagnet)
      .field("aniRightNormal", &H::aniRightNormal)
      .field("aniRightMagnet", &H::aniRightMagnet)
      .field("aniRightSkis", &H::aniRightSkis)
      .field("aniRightSkisMagnet", &H::aniRightSkisMagnet)
      .field("aniRightRocket", &H::aniRightRocket)
      .field("aniRightRocketMagnet", &H::aniRightRocketMagnet)
      .field("aniRightCable", &H::aniRightCable)
      .field("aniRightCableMagnet", &H::aniRightCableMagnet)
      .field("aniDownNormal", &H::aniDownNormal)
      .field("aniDownMagnet", &H::aniDownMagnet)
      .field("aniDownSkis", &H::aniDownSkis)
      .field("aniDownSkisMagnet", &H::aniDownSkisMagnet)
      .field("aniCallSkis", &H::aniCallSkis)
      .field("aniMoveUp", &H::aniMoveUp)
      .field("aniMoveDown", &H::aniMoveDown)
      .field("aniDriver", &H::aniDriver)
      .field("aniSideLeft", &H::aniSideLeft)
      .field("aniSideRight", &H::aniSideRight)
      .field("aniLeftSkisWall", &H::aniLeftSkisWall)
      .field("aniRightSkisWall", &H::aniRightSkisWall)
      .field("aniLeftSkisWallMagnet", &H::aniLeftSkisWallMagnet)
      .field("aniRightSkisWallMagnet", &H::aniRightSkisWallMagnet)
      .field("aniDieFront", &H::aniDieFront)
      .field("aniDieBack", &H::aniDieBack)
      .field("aniDieBackScene", &H::aniDieBackScene)
      .field("aniDieCatch", &H::aniDieCatch)
      .field("aniActionMenu", &H::aniActionMenu)
      .field("aniOhNoMenu", &H::aniOhNoMenu)
      .field("numSpeedAni", &H::numSpeedAni)
      .field("numSpeedAct", &H::numSpeedAct)
      .field("mesAniRunNow", &H::mesAniRunNow)
      .field("typeAniRun", &H::typeAniRun)
      .field("pointCheckRay", &H::pointCheckRay)
      .field("pointShowHero", &H::pointShowHero)
      .field("moveLeftRight", &H::moveLeftRight)
      .field("speedMoveLeftRight", &H::speedMoveLeftRight)
      .field("jumpNormalHeight", &H::jumpNormalHeight)
      .field("speedJumpNormal", &H::speedJumpNormal)
      .field("jumpPowerHeight", &H::jumpPowerHeight)
      .field("speedJumpPower", &H::speedJumpPower)
      .field("jumpRocketHeight", &H::jumpRocketHeight)
      .field("speedJumpRocket", &H::speedJumpRocket)
      .field("jumpJumperHeight", &H::jumpJumperHeight)
      .field("speedJumpJumper", &H::speedJumpJumper)
      .field("jumpCableHeight", &H::jumpCableHeight)
      .field("speedJumpCable", &H::speedJumpCable)
      .field("jumpBonusHeight", &H::jumpBonusHeight)
      .field("speedJumpBonus", &H::speedJumpBonus)
      .field("mySkis", &H::mySkis)
      .field("myCollider", &H::myCollider)
      .field("originScaleY", &H::originScaleY)
      .field("originScaleX", &H::originScaleX)
      .field("originPointY", &H::originPointY)
      .field("statusHero", &H::statusHero)
      .field("onlyShowMenu", &H::onlyShowMenu)
      .field("addMoreMove", &H::addMoreMove)
      .field("isDown", &H::isDown)
      .field("mesStartMove", &H::mesStartMove)
      .field("speedMove", &H::speedMove)
      .field("doneMoveLeftRight", &H::doneMoveLeftRight)
      .field("stopMoveLeftRight", &H::stopMoveLeftRight)
      .field("sightCheckMove", &H::sightCheckMove)
      .field("mesStartJump", &H::mesStartJump)
      .field("speedJump", &H::speedJump)
      .field("doneJumpHero", &H::doneJumpHero)
      .field("checkFalling", &H::checkFalling)
      .field("timeLerpJump", &H::timeLerpJump)
      .field("maxHeightJump", &H::maxHeightJump)
      .field("timeBeginJump", &H::timeBeginJump)
      .field("timeFallJumper", &H::timeFallJumper)
      .field("countTimeFallJumper", &H::countTimeFallJumper)
      .field("timeFallPower", &H::timeFallPower)
      .field("countTimeFallPower", &H::countTimeFallPower)
      .field("timeFallNormal", &H::timeFallNormal)
      .field("countTimeFallNormal", &H::countTimeFallNormal)
      .field("balloonHeight", &H::balloonHeight)
      .field("speedBalloonFly", &H::speedBalloonFly)
      .field("myHotAirBalloon", &H::myHotAirBalloon)
      .field("speedFlying", &H::speedFlying)
      .field("timeFlying", &H::timeFlying)
      .field("runTimeFlying", &H::runTimeFlying)
      .field("isFlying", &H::isFlying)
      .field("mesFlyBalloon", &H::mesFlyBalloon)
      .field("hideMeshBonus", &H::hideMeshBonus)
      .field("overBonusRoad", &H::overBonusRoad)
      .field("mesStartBack", &H::mesStartBack)
      .field("speedBack", &H::speedBack)
      .field("doneBackHero", &H::doneBackHero)
      .field("sightCheckBack", &H::sightCheckBack)
      .field("speedMoveBack", &H::speedMoveBack)
      .field("handleJumpSkisWall", &H::handleJumpSkisWall)
      .field("oldPointBefore", &H::oldPointBefore)
      .field("numberLaneOld", &H::numberLaneOld)
      .field("numberLaneNew", &H::numberLaneNew)
      .field("typeCollider", &H::typeCollider)
      .field("checkEnterExitCol", &H::checkEnterExitCol)
      .field("listCollCheck", &H::listCollCheck)
      .field("itemCamera", &H::itemCamera)
      .field("skisHide", &H::skisHide)
      .field("skisNow", &H::skisNow);
  // Methods that can be reached by name, among them the targets of the timed calls:
  // UpdateFarEnemy, CheckCeintBlock and CheckEffectBonusDone. Steps called directly in C++, such
  // as RunBackHero, are not listed. A new method meant for invoke needs an entry here with exactly
  // the string passed to it.
  c.method("MoveLeft", &H::MoveLeft)
      .method("MoveRight", &H::MoveRight)
      .method("MoveUp", &H::MoveUp)
      .method("MoveDown", &H::MoveDown)
      .method("MoveHero", &H::MoveHero)
      .method("JumpHero", &H::JumpHero)
      .method("SetDoneMoveLeftRight", &H::SetDoneMoveLeftRight)
      .method("AutoControlLast", &H::AutoControlLast)
      .method("SetFallJumpHero", &H::SetFallJumpHero)
      .method("AddForceHero", &H::AddForceHero)
      .method("RemoveForceHero", &H::RemoveForceHero)
      .method("SetRigibodyNormal", &H::SetRigibodyNormal)
      .method("RemoveSpeedSlow", &H::RemoveSpeedSlow)
      .method("HandleOnTerrain", &H::HandleOnTerrain)
      .method("ResetStatus", &H::ResetStatus)
      .method("SetReturnRunBasic", &H::SetReturnRunBasic)
      .method("SetAniFalling", &H::SetAniFalling)
      .method("SetAniAfterFall", &H::SetAniAfterFall)
      .method("SetAniAddMagnet", &H::SetAniAddMagnet)
      .method("SetAniRemoveMagnet", &H::SetAniRemoveMagnet)
      .method("SetAniRemoveSkis", &H::SetAniRemoveSkis)
      .method("SetAniAddRocket", &H::SetAniAddRocket)
      .method("SetAniAddJumper", &H::SetAniAddJumper)
      .method("SetAniAddCable", &H::SetAniAddCable)
      .method("SetAniAddBalloon", &H::SetAniAddBalloon)
      .method("SetAniAddBonus", &H::SetAniAddBonus)
      .method("SetAniRemoveJumperRocketCable", &H::SetAniRemoveJumperRocketCable)
      .method("UpdateFarEnemy", &H::UpdateFarEnemy)
      .method("ColliderObjectSlowSpeed", &H::ColliderObjectSlowSpeed)
      .method("BackHero", &H::BackHero)
      .method("HandleBackHero", &H::HandleBackHero)
      .method("GetCollWhenBack", &H::GetCollWhenBack)
      .method("SetDoneBackHero", &H::SetDoneBackHero)
      .method("ShowBoxSaveMe", &H::ShowBoxSaveMe)
      .method("ShowPanelCrack", &H::ShowPanelCrack)
      .method("SetStopGame", &H::SetStopGame)
      .method("SetBackObjectFollow", &H::SetBackObjectFollow)
      .method("SetupShowMenu", &H::SetupShowMenu)
      .method("RemovePowerItem", &H::RemovePowerItem)
      .method("RemoveMagnetItem", &H::RemoveMagnetItem)
      .method("RemoveXPointItem", &H::RemoveXPointItem)
      .method("RemoveRocketItem", &H::RemoveRocketItem)
      .method("RemoveJumperItem", &H::RemoveJumperItem)
      .method("RemoveCableItem", &H::RemoveCableItem)
      .method("ResetItemUse", &H::ResetItemUse)
      .method("RemoveEffectItemFly", &H::RemoveEffectItemFly)
      .method("CreateEffectItemFly", &H::CreateEffectItemFly)
      .method("SetLaneFollowItem", &H::SetLaneFollowItem)
      .method("UpdateXPoint", &H::UpdateXPoint)
      .method("CheckCeintBlock", &H::CheckCeintBlock)
      .method("UseSkis", &H::UseSkis)
      .method("RebornSkis", &H::RebornSkis)
      .method("RemoveSkisItem", &H::RemoveSkisItem)
      .method("RemoveGuide", &H::RemoveGuide)
      .method("ReStart", &H::ReStart)
      .method("FlyBalloon", &H::FlyBalloon)
      .method("SetFallBalloon", &H::SetFallBalloon)
      .method("DestroyBalloon", &H::DestroyBalloon)
      .method("SetDownBonusRoad", &H::SetDownBonusRoad)
      .method("CheckEffectBonusDone", &H::CheckEffectBonusDone);
}
