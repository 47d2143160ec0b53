// The hero's clips: which clip each kind plays, at what speed, and the way back to running after
// an action.
#include "core/hub/modules.h"
#include "core/hub/type_items.h"
#include "engine/anim/clip_player.h"
#include "engine/time/random.h"
#include "runner/hero_controller.h"

namespace {

using Kind = TypeAniRun;

// What CallAniNew() needs to play a kind: the speed is numSpeedAni times speedMore plus speedAdd,
// then capped. The defaults play a clip once at the hero's base speed.
struct ClipSpeed {
  float speedMore = 1.0f;
  float speedAdd = 0.0f;
  float maxSpeed = -1.0f;  // -1: no cap
  bool loop = false;
};

// Every kind has one way of being played, whoever starts it.
ClipSpeed speedOfKind(Kind kind) {
  // The range tests here and in the CheckAni methods rest on the order of TypeAniRun, so a kind
  // added inside a range takes on that range's treatment.
  if (kind >= Kind::runNormal && kind <= Kind::runCableMagnet)
    return {1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni, true};
  if (kind >= Kind::moveNormalLeft && kind <= Kind::moveCableMagnetRight) return {0.75f, 0.0f, -1.0f, false};
  // Tested ahead of the jump range below, so that 2.0 and looping win over 1.75 played once.
  if (kind == Kind::jumpPower || kind == Kind::jumpMagnetPower) return {2.0f, 0.0f, -1.0f, true};
  if (kind >= Kind::jumpNormal && kind <= Kind::jumpSkisMagnetPower) return {1.75f, 0.0f, -1.0f, false};
  if (kind == Kind::balloonDriver) return {1.0f, 0.0f, Modules::maxSpeedAni, true};
  // The cap of 1 holds the idle clip back when numSpeedAni is higher: 1.3 still plays at 1.0.
  if (kind == Kind::idleMenu) return {1.0f, 0.0f, 1.0f, true};
  return {};
}

// Plain arithmetic with no range check, so callers test the family first.
Kind offset(Kind base, int by) { return Kind(int(base) + by); }

}  // namespace

HeroController::Clip HeroController::ClipOfKind(TypeAniRun kind) const {
  // Draws anew at each call, so the same kind can give different clips. An empty list gives an
  // empty clip, which CallAniNew() turns down.
  const auto drawn = [](const Clips& list) {
    return list.empty() ? Clip{} : list[std::size_t(eng::random().range(0, int(list.size())))];
  };
  // There is no default label, so a compiler that checks enum switches can point out a kind left
  // out here.
  switch (kind) {
    case Kind::none: return {};
    case Kind::idleMenu: return aniIdleMenu;
    case Kind::runNormal: return aniRunNormal;
    case Kind::runMagnet: return aniRunMagnet;
    case Kind::runSkis: return aniRunSkis;
    case Kind::runSkisMagnet: return aniRunSkisMagnet;
    case Kind::runRocket: return aniRunRocket;
    case Kind::runRocketMagnet: return aniRunRocketMagnet;
    case Kind::runCable: return aniRunCable;
    case Kind::runCableMagnet: return aniRunCableMagnet;
    case Kind::runJumper: return aniRunJumper;
    case Kind::runBonus: return aniRunBonus;
    case Kind::jumpNormal: return drawn(aniJumpNormal);
    case Kind::jumpPower: return drawn(aniJumpPower);
    case Kind::jumpMagnet: return drawn(aniJumpMagnet);
    case Kind::jumpMagnetPower: return drawn(aniJumpMagnetPower);
    case Kind::jumpSkis: return drawn(aniJumpSkis);
    case Kind::jumpSkisPower: return drawn(aniJumpSkisPower);
    case Kind::jumpSkisMagnet: return drawn(aniJumpSkisMagnet);
    case Kind::jumpSkisMagnetPower: return drawn(aniJumpSkisMagnetPower);
    case Kind::fallNormal: return aniFallNormal;
    case Kind::fallMagnet: return aniFallMagnet;
    case Kind::fallSkis: return aniFallSkis;
    case Kind::fallSkisMagnet: return aniFallSkisMagnet;
    case Kind::fallRocket: return aniFallRocket;
    case Kind::fallCable: return aniFallCable;
    case Kind::fallJumper: return aniFallJumper;
    case Kind::moveNormalLeft: return aniLeftNormal;
    case Kind::moveMagnetLeft: return aniLeftMagnet;
    case Kind::moveSkisLeft: return aniLeftSkis;
    case Kind::moveSkisMagnetLeft: return aniLeftSkisMagnet;
    case Kind::moveRocketLeft: return aniLeftRocket;
    case Kind::moveRocketMagnetLeft: return aniLeftRocketMagnet;
    case Kind::moveCableLeft: return drawn(aniLeftCable);
    case Kind::moveCableMagnetLeft: return drawn(aniLeftCableMagnet);
    case Kind::moveNormalRight: return aniRightNormal;
    case Kind::moveMagnetRight: return aniRightMagnet;
    case Kind::moveSkisRight: return aniRightSkis;
    case Kind::moveSkisMagnetRight: return aniRightSkisMagnet;
    case Kind::moveRocketRight: return aniRightRocket;
    case Kind::moveRocketMagnetRight: return aniRightRocketMagnet;
    case Kind::moveCableRight: return drawn(aniRightCable);
    case Kind::moveCableMagnetRight: return drawn(aniRightCableMagnet);
    case Kind::downNormal: return drawn(aniDownNormal);
    case Kind::downMagnet: return drawn(aniDownMagnet);
    case Kind::downSkis: return drawn(aniDownSkis);
    case Kind::downSkisMagnet: return drawn(aniDownSkisMagnet);
    case Kind::callSkis: return aniCallSkis;
    case Kind::balloonUp: return aniMoveUp;
    case Kind::balloonDown: return aniMoveDown;
    case Kind::balloonDriver: return aniDriver;
    case Kind::seeSideLeft: return aniSideLeft;
    case Kind::seeSideRight: return aniSideRight;
    case Kind::wallLeftSkis: return aniLeftSkisWall;
    case Kind::wallRightSkis: return aniRightSkisWall;
    case Kind::wallLeftSkisMagnet: return aniLeftSkisWallMagnet;
    case Kind::wallRightSkisMagnet: return aniRightSkisWallMagnet;
    case Kind::dieFront: return aniDieFront;
    case Kind::dieBack: return aniDieBack;
    case Kind::dieBackScene: return aniDieBackScene;
    case Kind::dieCatch: return aniDieCatch;
  }
  return {};
}

void HeroController::PlayAniKind(TypeAniRun kind) {
  const ClipSpeed s = speedOfKind(kind);
  CallAniNew(ClipOfKind(kind), kind, s.loop, s.speedMore, s.speedAdd, s.maxSpeed);
}

void HeroController::CallAniNew(const Clip& aniClip, TypeAniRun typeAni, bool loopAni, float speedMore,
                                float speedAdd, float maxSpeed) {
  // Leaving before mesAniRunNow is set keeps it naming the clip last started here, which the
  // CheckAni methods depend on.
  if (!aniHero || !aniClip) return;
  mesAniRunNow = typeAni;
  float speed = numSpeedAni * speedMore + speedAdd;
  // With numSpeedAni 1, speedMore 1 and speedAdd 0.4 the speed is 1.4, and a maxSpeed of 1.3
  // brings it down to 1.3.
  if (maxSpeed != -1.0f && speed > maxSpeed) speed = maxSpeed;
  if (eng::ClipPlayback* state = aniHero->state(aniClip)) {
    state->setSpeed(speed);
    state->setTime(0.0f);
    state->setLoop(loopAni);
  }
  aniHero->play(aniClip);
}

// Leaves mesAniRunNow alone, so the run's own checks do not notice a clip started here. A 3 second
// clip at speed 1.5 returns 2; a speed of zero or less still starts the clip but returns 0.
float HeroController::CallAniMenu(const Clip& aniClip, float speedAni, bool loopAni) {
  if (!aniHero || !aniClip) return 0.0f;
  eng::ClipPlayback* state = aniHero->state(aniClip);
  if (!state) return 0.0f;
  state->setSpeed(speedAni);
  state->setLoop(loopAni);
  aniHero->play(aniClip);
  return speedAni > 0.0f ? state->length() / speedAni : 0.0f;
}

bool HeroController::CheckAniRunBasic() const {
  return mesAniRunNow >= Kind::runNormal && mesAniRunNow <= Kind::runJumper;
}

bool HeroController::CheckAniAllowReturnRun() const {
  // Jump and fall kinds do not go back to running by themselves; when their clip ends they wait
  // for a SetReturnRunBasic() call with autoReturn false.
  return mesAniRunNow < Kind::jumpNormal || mesAniRunNow > Kind::fallJumper;
}

bool HeroController::CheckAniAllowJump() const {
  // A jump cannot start out of another jump's clip, but a fall kind does not stand in the way.
  if (mesAniRunNow >= Kind::jumpNormal && mesAniRunNow <= Kind::jumpSkisMagnetPower) return false;
  return !InFlight();
}

bool HeroController::CheckAniAllowDown() const { return !InFlight(); }

bool HeroController::CheckAniAllowSkis() const { return !Modules::useSkis && !InFlight(); }

void HeroController::ReturnRunBasic() {
  // A hero without a player counts as finished, so the steps below do not wait for a clip that
  // cannot end.
  const bool finished = !aniHero || !aniHero->isPlaying();
  // The balloon's climb follows its take-off clip; its landing clip hands back to the run.
  if (Modules::statusGame == StatusGame::flyScene && finished) {
    if (mesAniRunNow == Kind::balloonDown) {
      SetReturnRunBasic(true);
      Modules::statusGame = StatusGame::play;
    } else if (mesAniRunNow == Kind::balloonUp && !mesFlyBalloon) {
      // mesFlyBalloon keeps this from repeating during the climb: if the driver clip is missing,
      // mesAniRunNow stays at balloonUp, and another FlyBalloon() would set the flight time back
      // to zero.
      PlayAniKind(Kind::balloonDriver);
      FlyBalloon();
    }
  }
  // A crash into the scenery cracks the screen once the hero has fallen back.
  if (Modules::statusGame == StatusGame::over && statusHero == StatusHero::fallB && finished) ShowPanelCrack();
  // Every action clip, and a contact's "none", ends by going back to the family's run clip.
  if (Modules::statusGame == StatusGame::play && !CheckAniRunBasic() && finished) SetReturnRunBasic(true);
}

void HeroController::SetReturnRunBasic(bool autoReturn) {
  // ResetDown() comes first and, when it returns true, has the last word: neither clip nor status
  // is touched here.
  if (ResetDown(true, true)) return;
  if (overBonusRoad) return;
  if (autoReturn && !CheckAniAllowReturnRun()) return;
  // Calling the board ends apart from the other actions: the slowdown is removed, and
  // AutoControlLast() is not called.
  if (mesAniRunNow == Kind::callSkis) {
    if (typeAniRun == Kind::runSkisMagnet || typeAniRun == Kind::runSkis) PlayAniKind(typeAniRun);
    RemoveSpeedSlow();
    statusHero = StatusHero::run;
    return;
  }
  if (isRunFamily(typeAniRun)) {
    PlayAniKind(typeAniRun);
    // Brings back the board that EndPowerUpsForBalloon() hid. If the family is no longer a board
    // one by then, it stays hidden.
    if ((typeAniRun == Kind::runSkis || typeAniRun == Kind::runSkisMagnet) && skisHide) skisHide->setActive(true);
  }
  statusHero = StatusHero::run;
  AutoControlLast();
}

void HeroController::SetAniFalling() {
  // The fall kinds must keep the order of the run kinds: runMagnet is one past runNormal, so it
  // gives one past fallNormal, which is fallMagnet. Other families get the fall status without a
  // new clip.
  if (typeAniRun >= Kind::runNormal && typeAniRun <= Kind::runSkisMagnet)
    PlayAniKind(offset(Kind::fallNormal, int(typeAniRun) - int(Kind::runNormal)));
  statusHero = StatusHero::fall;
}

void HeroController::SetAniAfterFall() {
  // Picks the family from the hub's flags and plays nothing; the clip follows when a caller or
  // SetReturnRunBasic() starts it.
  if (Modules::useSkis)
    typeAniRun = Modules::useMagnet ? Kind::runSkisMagnet : Kind::runSkis;
  else
    typeAniRun = Modules::useMagnet ? Kind::runMagnet : Kind::runNormal;
}

namespace {
// Each plain family sits right before its magnet twin (the trampoline has none).
bool isPlainWithMagnetTwin(Kind family) {
  // SetAniAddMagnet() adds 1 to these and SetAniRemoveMagnet() takes 1 from the magnet families,
  // so a kind put between a pair would break both.
  return family == Kind::runNormal || family == Kind::runSkis || family == Kind::runRocket || family == Kind::runCable;
}
bool isMagnetFamily(Kind family) {
  return family == Kind::runMagnet || family == Kind::runSkisMagnet || family == Kind::runRocketMagnet ||
         family == Kind::runCableMagnet;
}
}  // namespace

void HeroController::SetAniAddMagnet() {
  // On the trampoline the family stays as it is; SetAniAfterFall() reads useMagnet later and picks
  // the magnet run then.
  if (isPlainWithMagnetTwin(typeAniRun)) {
    typeAniRun = offset(typeAniRun, 1);
    PlayAniKind(typeAniRun);
  }
  ResetDown(false, false);
}

void HeroController::SetAniRemoveMagnet() {
  if (isMagnetFamily(typeAniRun)) {
    typeAniRun = offset(typeAniRun, -1);
    PlayAniKind(typeAniRun);
  }
  ResetDown(false, false);
}

void HeroController::SetAniRemoveSkis() {
  if (typeAniRun == Kind::runSkisMagnet || typeAniRun == Kind::runSkis) {
    // The magnet outlasts the board, so runSkisMagnet becomes runMagnet rather than runNormal.
    typeAniRun = typeAniRun == Kind::runSkisMagnet ? Kind::runMagnet : Kind::runNormal;
    PlayAniKind(typeAniRun);
  }
  ResetDown(false, false);
}

void HeroController::SetAniAddRocket() {
  // The other flights end first, so the family set below stands whatever ending them did to
  // typeAniRun.
  EndFlightsFor(TypeItems::jetpack);
  typeAniRun = Modules::useMagnet ? Kind::runRocketMagnet : Kind::runRocket;
  PlayAniKind(typeAniRun);
}

void HeroController::SetAniAddCable() {
  EndFlightsFor(TypeItems::hoverbike);
  typeAniRun = Modules::useMagnet ? Kind::runCableMagnet : Kind::runCable;
  PlayAniKind(typeAniRun);
}

void HeroController::SetAniAddJumper() {
  EndFlightsFor(TypeItems::trampoline);
  // One family serves with or without the magnet, so useMagnet is not asked here.
  typeAniRun = Kind::runJumper;
  PlayAniKind(typeAniRun);
  ResetDown(false, false);
}

void HeroController::SetAniAddBalloon() {
  EndPowerUpsForBalloon();
  // Board and magnet flags decide the family to return to after the landing. It waits in
  // typeAniRun while the balloon clips play, until ReturnRunBasic() sees the landing clip end.
  SetAniAfterFall();
  PlayAniKind(Kind::balloonUp);
}

void HeroController::SetAniAddBonus() {
  EndPowerUpsForBonus();
  // The family is the plain run although the clip is runBonus, so a later return plays runNormal
  // even with a board or magnet flag set.
  typeAniRun = Kind::runNormal;
  PlayAniKind(Kind::runBonus);
}

void HeroController::SetAniRemoveJumperRocketCable() {
  // A missing fall clip skips its branch and leaves the current clip playing.
  if (aniFallRocket && (typeAniRun == Kind::runRocket || typeAniRun == Kind::runRocketMagnet))
    PlayAniKind(Kind::fallRocket);
  else if (aniFallJumper && typeAniRun == Kind::runJumper)
    PlayAniKind(Kind::fallJumper);
  else if (aniFallCable && (typeAniRun == Kind::runCable || typeAniRun == Kind::runCableMagnet))
    PlayAniKind(Kind::fallCable);
  // Must come last, because the tests above need the flight's family, which this replaces with a
  // ground one.
  SetAniAfterFall();
}
