#pragma once
// The hero of a run: its state, the clips it plays, its lane changes, jumps and rolls, and what
// it runs into. One class spread over files by concern: hero_animation (clips and return to
// running), hero_lane_change, hero_jump, hero_roll, hero_queued_moves, hero_guide (tutorial steps),
// hero_contacts (which side a contact comes from and what it causes), hero_bounce_back (the push
// back to the lane the hero came from), hero_stumble (stumbles and the chaser's distance),
// hero_crash (crashes and the end of a run), item_pick_up (the items it picks up and what they
// give), item_power_ups (power-ups ending and excluding each other), hero_skis (the hoverboard),
// hero_run_onto (up ramps onto roofs), hero_fall_step (no fall through the ground), hero_physics
// (impulses, gravity, ground test), hero_camera (the follow lag), hero_balloon (the balloon
// flight), hero_bonus_road (the sky road and its chest) and hero_controller.cpp (start, restart,
// menu copies and the frame steps).
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"
#include "engine/scene/object.h"
#include "runner/barrier_types.h"
#include "runner/hero_types.h"

enum class TypeItems : int;
class BarrierInformation;
class ItemInformation;
class CameraController;

namespace eng {
class ClipPlayer;
class Collider;
class GameObject;
class RigidBody;
}  // namespace eng

class HeroController : public eng::Behaviour {
 public:
  using Clip = eng::AnimationClip;
  using Clips = std::vector<eng::AnimationClip>;

  // --- catalogue and menu-page data of the template
  std::string idHero = "001";
  std::string codeBody = "N01";
  float costHero = 10000.0f;
  int noteHero = 0;
  std::string iconSale;
  std::vector<eng::Ref<eng::GameObject>> listObjectHide;
  eng::Template modelIdelStun;
  eng::Template modelIdelWin;
  eng::Template modelIdelLose;

  // --- clips: one field per clip kind; lists give one clip drawn at random each time
  eng::Ref<eng::ClipPlayer> aniHero;
  Clip aniIdleMenu, aniRunNormal, aniRunMagnet, aniRunSkis, aniRunSkisMagnet, aniRunRocket, aniRunRocketMagnet,
      aniRunCable, aniRunCableMagnet, aniRunJumper, aniRunBonus;
  Clips aniJumpNormal, aniJumpPower, aniJumpMagnet, aniJumpMagnetPower, aniJumpSkis, aniJumpSkisPower,
      aniJumpSkisMagnet, aniJumpSkisMagnetPower;
  Clip aniFallNormal, aniFallMagnet, aniFallSkis, aniFallSkisMagnet, aniFallRocket, aniFallCable, aniFallJumper;
  Clip aniLeftNormal, aniLeftMagnet, aniLeftSkis, aniLeftSkisMagnet, aniLeftRocket, aniLeftRocketMagnet;
  Clips aniLeftCable, aniLeftCableMagnet;
  Clip aniRightNormal, aniRightMagnet, aniRightSkis, aniRightSkisMagnet, aniRightRocket, aniRightRocketMagnet;
  Clips aniRightCable, aniRightCableMagnet;
  Clips aniDownNormal, aniDownMagnet, aniDownSkis, aniDownSkisMagnet;
  Clip aniCallSkis, aniMoveUp, aniMoveDown, aniDriver, aniSideLeft, aniSideRight;
  Clip aniLeftSkisWall, aniRightSkisWall, aniLeftSkisWallMagnet, aniRightSkisWallMagnet;
  Clip aniDieFront, aniDieBack, aniDieBackScene, aniDieCatch;
  // Played only by the menu pages, through CallAniMenu.
  Clip aniActionMenu, aniOhNoMenu;

  float numSpeedAni = 3.0f;
  float numSpeedAct = 2.0f;
  TypeAniRun mesAniRunNow = TypeAniRun::runNormal;
  TypeAniRun typeAniRun = TypeAniRun::runNormal;
  eng::Ref<eng::GameObject> pointCheckRay;
  eng::Ref<eng::GameObject> pointShowHero;

  // --- movement tuning
  float moveLeftRight = 5.0f;
  float speedMoveLeftRight = 1.0f;
  float jumpNormalHeight = 5.0f;
  float speedJumpNormal = 1.0f;
  float jumpPowerHeight = 7.0f;
  float speedJumpPower = 1.0f;
  float jumpRocketHeight = 20.0f;
  float speedJumpRocket = 1.0f;
  float jumpJumperHeight = 20.0f;
  float speedJumpJumper = 1.0f;
  float jumpCableHeight = 20.0f;
  float speedJumpCable = 1.0f;
  float jumpBonusHeight = 10.0f;
  float speedJumpBonus = 1.0f;

  eng::Template mySkis;
  eng::Ref<eng::GameObject> myCollider;
  float originScaleY = 1.0f;
  float originScaleX = 1.0f;
  float originPointY = 0.5f;
  StatusHero statusHero = StatusHero::run;
  int onlyShowMenu = 0;
  // Queued move: 0 none, 1 left, 2 right, 3 jump, 4 roll.
  int addMoreMove = 0;
  bool isDown = false;

  // --- lane change
  bool mesStartMove = false;
  float speedMove = 1.0f;
  bool doneMoveLeftRight = true;
  bool stopMoveLeftRight = false;
  int sightCheckMove = 1;

  // --- jump
  bool mesStartJump = false;
  float speedJump = 1.0f;
  bool doneJumpHero = true;
  bool checkFalling = false;
  float timeLerpJump = 100.0f;
  float maxHeightJump = 100.0f;
  float timeBeginJump = 0.0f;
  float timeFallJumper = 2.0f;
  float countTimeFallJumper = 0.0f;
  float timeFallPower = 0.3f;
  float countTimeFallPower = 0.0f;
  float timeFallNormal = 0.2f;
  float countTimeFallNormal = 0.0f;

  // --- the balloon flight and the bonus road (hero_balloon.cpp, hero_bonus_road.cpp)
  float balloonHeight = 100.0f;
  float speedBalloonFly = 1.0f;
  eng::Ref<eng::GameObject> myHotAirBalloon;
  float speedFlying = 1.0f;
  float timeFlying = 0.0f;
  float runTimeFlying = 0.0f;
  bool isFlying = false;
  bool mesFlyBalloon = false;
  bool hideMeshBonus = false;
  bool overBonusRoad = false;

  // --- bounce back to the lane the hero came from
  bool mesStartBack = false;
  float speedBack = 1.0f;
  bool doneBackHero = true;
  // Which way the bounce goes: -1 towards smaller x, 1 towards larger.
  int sightCheckBack = 1;
  float speedMoveBack = 1.0f;
  // Hoverboard wall ride: 0 none, 1 wall on the left, 2 wall on the right.
  int handleJumpSkisWall = 0;
  glm::vec3 oldPointBefore{0.0f};
  int numberLaneOld = 0;
  int numberLaneNew = 0;
  TypeCollider typeCollider = TypeCollider::top;
  // Instance id of the object the hero stands on.
  int checkEnterExitCol = 0;
  // The obstacles around the hero when a bounce-back began.
  std::vector<eng::Ref<eng::Collider>> listCollCheck;
  // A gate the camera follows for a moment instead of the hero.
  eng::Ref<eng::GameObject> itemCamera;
  eng::Ref<eng::GameObject> skisHide;
  eng::Ref<eng::GameObject> skisNow;
  // The challenge letter being picked up and its place in the word.
  std::string valueChallenge;
  int indexChallenge = -1;

  // --- clips (hero_animation.cpp)
  void CallAniNew(const Clip& aniClip, TypeAniRun typeAni, bool loopAni, float speedMore, float speedAdd,
                  float maxSpeed);
  float CallAniMenu(const Clip& aniClip, float speedAni, bool loopAni);
  bool CheckAniRunBasic() const;
  bool CheckAniAllowReturnRun() const;
  bool CheckAniAllowJump() const;
  bool CheckAniAllowDown() const;
  bool CheckAniAllowSkis() const;
  void ReturnRunBasic();
  void SetReturnRunBasic(bool autoReturn);
  void SetAniFalling();
  void SetAniAfterFall();
  void SetAniAddMagnet();
  void SetAniRemoveMagnet();
  void SetAniRemoveSkis();
  void SetAniAddRocket();
  void SetAniAddJumper();
  void SetAniAddCable();
  void SetAniAddBalloon();
  void SetAniAddBonus();
  void SetAniRemoveJumperRocketCable();
  // The clip of a kind (drawn from its list when it has one), and the kind played at the speeds
  // every caller uses for it.
  Clip ClipOfKind(TypeAniRun kind) const;
  void PlayAniKind(TypeAniRun kind);

  // --- moves (hero_lane_change.cpp, hero_jump.cpp, hero_roll.cpp, hero_queued_moves.cpp)
  void MoveLeft(bool checkMoreMove);
  void MoveRight(bool checkMoreMove);
  void MoveUp(bool checkMoreMove);
  void MoveDown(bool checkMoreMove);
  void MoveHero(bool moveLeft);
  void RunMoveHero();
  void SetDoneMoveLeftRight();
  void AutoControlLast();
  void JumpHero();
  void RunJumpHero();
  void SetFallJumpHero();
  bool ResetDown(bool addFore, bool checkDown);
  bool SetFallingAfterAction(bool addFore, bool checkDown);

  // --- physics (hero_physics.cpp)
  void AddForceHero(float value);
  void RemoveForceHero(bool sleep);
  void SetRigibodyNormal();
  void RemoveSpeedSlow();
  bool CheckNearGround(float heightCheck) const;
  // Height of the ground under the middle lane, for the track's restart point.
  float GetGroundNear() const;
  void HandleOnTerrain();
  glm::vec3 GetOldPoint() const { return oldPointBefore; }
  void ResetStatus();

  // --- contacts (hero_contacts.cpp)
  void onCollisionEnter(const eng::Collision& collision) override;
  void onCollisionExit(const eng::Collision& collision) override;
  void onTriggerEnter(eng::Collider& other) override;

  // --- items (item_pick_up.cpp): what one item does for the run and the profile; pointXItems is
  // where it lay across the track, useBuy marks a boost bought before the run.
  void RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy);
  // Power-ups ending (item_power_ups.cpp): by their timer panels, by a power-up that excludes
  // them, by the bonus road or by a save-me. setAni plays the family's way back to running.
  void RemovePowerItem();
  void RemoveMagnetItem(bool setAni);
  void RemoveXPointItem();
  void RemoveRocketItem(bool setAni);
  void RemoveJumperItem(bool setAni);
  void RemoveCableItem(bool setAni);
  // Ends the timer panels of that kind now; each panel's own end removes the power-up. False when
  // no such panel was shown.
  bool RemoveProgress(TypeItems codeItem);
  // Takes every carried model off before a save-me restarts the run.
  void ResetItemUse();
  // A flight's boost: the track runs faster and the collision body widens.
  void CreateEffectItemFly(float speedMore);
  void RemoveEffectItemFly();
  void SetLaneFollowItem(float pointItems);
  void UpdateXPoint();
  // Every 0.5 s of a run: the head start is allowed only with nothing overhead.
  void CheckCeintBlock();

  // --- the hoverboard (hero_skis.cpp)
  void UseSkis();
  void RebornSkis();
  void RemoveSkisItem(bool setAni);
  // Hides the tutorial panel once the tutorial is over.
  void RemoveGuide();

  // --- bounce-back (hero_bounce_back.cpp)
  void BackHero(float timeMore);
  void HandleBackHero(float timeMore);
  void GetCollWhenBack();
  void RunBackHero();
  void SetDoneBackHero();

  // --- stumbles and the chaser's distance (hero_stumble.cpp)
  void ColliderObjectSlowSpeed();
  void UpdateFarEnemy();

  // --- crashes and the end of a run (hero_crash.cpp)
  void ColliderWithBarrier(TypeFalling typeDie);
  void ShowBoxSaveMe();
  void ShowPanelCrack();
  void SetStopGame();
  // Stops a gameplay recording through the main page's stop, so its record button shows it.
  void StopRecording();
  // Leaves the race's room: the crash or the fall of a racing hero loses the race.
  void LeaveRace();
  void SetBackObjectFollow();

  // --- the balloon (hero_balloon.cpp)
  void FlyBalloon();
  void RunFlyBalloon();
  void SetFallBalloon();
  void DestroyBalloon();
  // --- the bonus road (hero_bonus_road.cpp); typeAni 0 fell off, 1 crashed, 2 opened the chest
  void SetDownBonusRoad(int typeAni);
  void CheckEffectBonusDone();

  // An item's trigger zone entered by the hero's body (item_pick_up.cpp).
  void PickUpItem(ItemInformation& item);

  // --- lifecycle (hero_controller.cpp)
  void SetupShowMenu(int indexValue);
  void ReStart();

  void awake() override;
  void start() override;
  void update() override;
  // Before each physics step: onto ramps and roofs, and no fall through the ground.
  void fixedUpdate() override;
  void onDestroy() override;

 private:
  // Tutorial (hero_guide.cpp): advances from `step` when the tutorial stands there, showing the
  // next instruction and turning the arrow (hidden without an angle).
  void AdvanceGuide(int step, const std::vector<std::string>& nextText, std::optional<float> arrowAngle);
  // MoveLeft and MoveRight: one move, mirrored.
  void StartSideMove(bool moveLeft, bool checkMoreMove);
  // The trampoline, jet pack or hoverbike holds the hero in the air.
  bool InFlight() const;
  // Contacts (hero_contacts.cpp): the side a new contact comes from, by where it touched the
  // collision body and by the obstacle's own rule, and what that side causes.
  TypeCollider ContactSide(const eng::Collision& collision, const BarrierInformation* barrier) const;
  TypeCollider ObstacleRule(TypeCollider side, const BarrierInformation* barrier, int otherId);
  void HandleContact(TypeCollider side, const BarrierInformation* barrier);
  void HandleSideContact(TypeCollider side, const BarrierInformation* barrier);
  void StartWallRide(bool wallOnLeft);
  // The board ends early: after a hit, or when the chaser would have caught the hero.
  void EndBoard();
  // The power-ups a new flight switches off (jet pack, trampoline or hoverbike starting).
  void EndFlightsFor(TypeItems flight);
  // The balloon (hero_balloon.cpp): the pick-up's own part, what it switches off, the landing.
  void TakeBalloon(eng::GameObject& item);
  void EndPowerUpsForBalloon();
  void LandBalloon(eng::GameObject& landedOn);
  // The bonus road (hero_bonus_road.cpp): what the pad switches off, the hold at the top of the
  // jump into it, the chest, and the hero hidden while the road is laid.
  void EndPowerUpsForBonus();
  void HoldAboveBonusRoad();
  // No lane change or bounce-back goes on across the hand-over to or from the sky road.
  void StopSideMoves();
  void OpenBonusChest();
  void HideForBonusRoad();
  void ShowAfterBonusRoad();
  // The children the bonus road hid, to show exactly those again.
  std::vector<eng::Ref<eng::GameObject>> hiddenForBonus_;
  // Sets the hero on a ramp or roof the track brings under it (hero_run_onto.cpp).
  void RunOntoSurface();
  // Cuts the next physics step's fall short of the first surface it would pass (hero_fall_step.cpp).
  void CapFallStep();
  // The run camera (hero_camera.cpp), found under the main page; null outside the main scene.
  CameraController* RunCamera() const;
  void ResetCameraFollow() const;
  void SetCameraFollow(float lag) const;
  // A climb tips the camera up: its pitch falls by 70 degrees a second, to 0 at the least.
  void LowerCameraPitch() const;
  eng::RigidBody* Body() const;
  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& p);
  float LaneX(int lane) const { return float(lane) * moveLeftRight; }

  eng::Ref<eng::RigidBody> body_;
};
