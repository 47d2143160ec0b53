/*
 * Runs the page from menu to live run and back. awake publishes the page and passes its scene
 * references to Modules, and start then calls ResetGame, which rebuilds the menu, the track and
 * the characters in that order. ClickPlayGame only plays the sounds, fires the animator trigger
 * and hides the menu. StartMainGame moves the status to start and sets up a timed animation, which
 * update steps until beginRun switches the status to play. The flag mesAniStart and the timers
 * beside it carry that hand-over between frames, and Modules holds the status and totals shared
 * with the rest of the game.
 */
#include "core/pages/page_main_game.h"

#include "core/behaviours/button_status.h"
#include "core/behaviours/change_height_fog.h"
#include "core/behaviours/language_labels.h"
#include "progression/challenge_controller.h"
#include "progression/missions_controller.h"
#include "core/hub/modules.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_emitter.h"
#include "engine/app/app.h"
#include "engine/input/input.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "localisation/all_languages.h"
#include "online/load_list_enemy.h"
#include "runner/bonus_content_check.h"
#include "runner/camera_controller.h"
#include "runner/enemy_controller.h"
#include "runner/hero_controller.h"
#include "track/create_pool_terrains.h"
#include "track/terrain_controller.h"
#include "engine/base/motion.h"

// Names given here are plain strings, separate from the C++ members they point at. Renaming a
// member in the hand-written part of the list leaves its string as it was, so the two have to be
// changed together.
ENG_REGISTER(PageMainGame) {
// The # operator turns the macro argument into its own name, so a field added to one of the
// header's lists is declared and registered under the same spelling without a second entry here.
#define VELLORAN_REGISTER_OBJECT(name) c.field(#name, &PageMainGame::name);
  VELLORAN_PAGE_ROOTS(VELLORAN_REGISTER_OBJECT)
  VELLORAN_PAGE_DIALOGS(VELLORAN_REGISTER_OBJECT)
  VELLORAN_PAGE_HUD_TEMPLATES(VELLORAN_REGISTER_OBJECT)
  VELLORAN_PAGE_ITEM_MODELS(VELLORAN_REGISTER_OBJECT)
#undef VELLORAN_REGISTER_OBJECT
#define VELLORAN_REGISTER_HUB_REF(type, name) c.field(#name, &PageMainGame::name);
  VELLORAN_PAGE_HUB_REFS(VELLORAN_REGISTER_HUB_REF)
#undef VELLORAN_REGISTER_HUB_REF
  c.field("containUIMenu", &PageMainGame::containUIMenu)
      .field("containUIPlay", &PageMainGame::containUIPlay)
      .field("textTotalSkis", &PageMainGame::textTotalSkis)
      .field("textTotalKeys", &PageMainGame::textTotalKeys)
      .field("textSkis", &PageMainGame::textSkis)
      .field("textKey", &PageMainGame::textKey)
      .field("parentSkis", &PageMainGame::parentSkis)
      .field("parentKey", &PageMainGame::parentKey)
      .field("oldValueSkis", &PageMainGame::oldValueSkis)
      .field("oldValueKeys", &PageMainGame::oldValueKeys)
      .field("buttonPause", &PageMainGame::buttonPause)
      .field("panelShowBuyItems", &PageMainGame::panelShowBuyItems)
      .field("enemyLeft", &PageMainGame::enemyLeft)
      .field("createEnemyLeft", &PageMainGame::createEnemyLeft)
      .field("pointStartEnemyLeft", &PageMainGame::pointStartEnemyLeft)
      .field("policeCar", &PageMainGame::policeCar)
      .field("carPolice", &PageMainGame::carPolice)
      .field("pointPoliceCar", &PageMainGame::pointPoliceCar)
      .field("parentCam", &PageMainGame::parentCam)
      .field("mesAniStart", &PageMainGame::mesAniStart)
      .field("timeAniStart", &PageMainGame::timeAniStart)
      .field("runTimeAniStart", &PageMainGame::runTimeAniStart)
      .field("pointHeroTarget", &PageMainGame::pointHeroTarget)
      .field("pointEnemyLeftTarget", &PageMainGame::pointEnemyLeftTarget)
      .field("maxTime", &PageMainGame::maxTime)
      .field("Runtime", &PageMainGame::Runtime)
      .field("startPos", &PageMainGame::startPos)
      .field("oldTap", &PageMainGame::oldTap)
      .field("minSwipeDistY", &PageMainGame::minSwipeDistY)
      .field("minSwipeDistX", &PageMainGame::minSwipeDistX)
      .field("originSwipeDistY", &PageMainGame::originSwipeDistY)
      .field("originSwipeDistX", &PageMainGame::originSwipeDistX)
      .field("firstSwipe", &PageMainGame::firstSwipe)
      .field("oldSwipe", &PageMainGame::oldSwipe)
      .field("imgRecordIcon", &PageMainGame::imgRecordIcon)
      .field("colorRecordStop", &PageMainGame::colorRecordStop)
      .field("colorRecordStart", &PageMainGame::colorRecordStart)
      .field("statusRecord", &PageMainGame::statusRecord)
      .field("butShareVideo", &PageMainGame::butShareVideo)
      .field("textTapToPlay", &PageMainGame::textTapToPlay)
      .field("textButMission", &PageMainGame::textButMission)
      .field("textButChallenge", &PageMainGame::textButChallenge)
      .field("textButTopRun", &PageMainGame::textButTopRun)
      .field("textButHero", &PageMainGame::textButHero)
      .field("textButShop", &PageMainGame::textButShop)
      .field("textButOnline", &PageMainGame::textButOnline)
      .field("textButApply", &PageMainGame::textButApply)
      .field("textButCancel", &PageMainGame::textButCancel)
      .field("textButUpVideo", &PageMainGame::textButUpVideo)
      .field("textFindOpponents", &PageMainGame::textFindOpponents)
      .field("textTitleBonusFirst", &PageMainGame::textTitleBonusFirst)
      .field("textContentBonusFirst", &PageMainGame::textContentBonusFirst)
      .field("textButtonBonusFirst", &PageMainGame::textButtonBonusFirst)
      .field("textNoteGetFree", &PageMainGame::textNoteGetFree)
      .field("textNeedKeys", &PageMainGame::textNeedKeys)
      .field("textTotalKeySave", &PageMainGame::textTotalKeySave);
  // The names passed to invoke and invokeRepeating, such as "ShowRateBox" and "CheckAvatarEnemy",
  // are spelled as they are in this list. A method that is renamed needs both its entry and those
  // calls changed, as the compiler does not compare the strings.
  c.method("ResetGame", &PageMainGame::ResetGame)
      .method("CheckTapNow", &PageMainGame::CheckTapNow)
      .method("ClickPlayGame", &PageMainGame::ClickPlayGame)
      .method("StartMainGame", &PageMainGame::StartMainGame)
      .method("HideCarPolice", &PageMainGame::HideCarPolice)
      .method("ShowRateBox", &PageMainGame::ShowRateBox)
      .method("ButtonSettingClick", &PageMainGame::ButtonSettingClick)
      .method("ButtonPauseGameClick", &PageMainGame::ButtonPauseGameClick)
      .method("Yinsi", &PageMainGame::Yinsi)
      .method("kefu", &PageMainGame::kefu)
      .method("ButtonRateClick", &PageMainGame::ButtonRateClick)
      .method("UpdateKeys", &PageMainGame::UpdateKeys)
      .method("UpdateNeedKeys", &PageMainGame::UpdateNeedKeys)
      .method("ButtonMissionsClick", &PageMainGame::ButtonMissionsClick)
      .method("ButtonChallengeClick", &PageMainGame::ButtonChallengeClick)
      .method("ButtonSkisMenuClick", &PageMainGame::ButtonSkisMenuClick)
      .method("ButtonKeyMenuClick", &PageMainGame::ButtonKeyMenuClick)
      .method("ButtonOnlineClick", &PageMainGame::ButtonOnlineClick)
      .method("ButtonShopClick", &PageMainGame::ButtonShopClick)
      .method("ButtonRankingClick", &PageMainGame::ButtonRankingClick)
      .method("ButtonShareFacebook", &PageMainGame::ButtonShareFacebook)
      .method("ButtonInviteFacebook", &PageMainGame::ButtonInviteFacebook)
      .method("ChangeAllLanguage", &PageMainGame::ChangeAllLanguage)
      .method("ButtonHeroClick", &PageMainGame::ButtonHeroClick)
      .method("InputButtonDown", &PageMainGame::InputButtonDown)
      .method("InputButtonStay", &PageMainGame::InputButtonStay)
      .method("InputButtonUp", &PageMainGame::InputButtonUp)
      .method("ResetDoubleTap", &PageMainGame::ResetDoubleTap)
      .method("ShowMissionsChallenge", &PageMainGame::ShowMissionsChallenge)
      .method("AudoHideChallenge", &PageMainGame::AudoHideChallenge)
      .method("CheckAvatarEnemy", &PageMainGame::CheckAvatarEnemy)
      .method("EffectAddSkisKeys", &PageMainGame::EffectAddSkisKeys)
      .method("UpdateNewTotalSkis", &PageMainGame::UpdateNewTotalSkis)
      .method("UpdateNewTotalKey", &PageMainGame::UpdateNewTotalKey)
      .method("ButtonRecord", &PageMainGame::ButtonRecord)
      .method("ButtonStopRecord", &PageMainGame::ButtonStopRecord)
      .method("ButtonUploadVideo", &PageMainGame::ButtonUploadVideo)
      .method("CreateButtonItemBuys", &PageMainGame::CreateButtonItemBuys)
      .method("ReCreateButtonItemBuys", &PageMainGame::ReCreateButtonItemBuys);
}

namespace {

// Set by awake and cleared by onDestroy; Current reads it.
eng::Ref<PageMainGame> gCurrent;

// Does nothing for an unset reference, so callers can pass optional scene objects without testing
// them first.
void show(const modules_types::ObjectRef& object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace

PageMainGame* PageMainGame::Current() { return gCurrent.get(); }

// Looked up on each call and not kept, because CreateCharacters replaces the hero at every reset
// and a stored pointer would then name the destroyed one. The result is null when there is no hero
// or it has no controller, so callers test it.
HeroController* PageMainGame::Hero() const {
  return Modules::mainCharacter ? Modules::mainCharacter->getComponent<HeroController>() : nullptr;
}

// Follows createEnemyLeft in the same way, and is null when no chaser was created.
EnemyController* PageMainGame::Enemy() const {
  return createEnemyLeft ? createEnemyLeft->getComponent<EnemyController>() : nullptr;
}

// Everything that reads these references through Modules depends on this having run, which is why
// the first ResetGame waits for start.
void PageMainGame::awake() {
  gCurrent = this;
  // Both thresholds are copied before the sensitivity update, so the origin pair holds the values
  // the page was loaded with.
  originSwipeDistY = minSwipeDistY;
  originSwipeDistX = minSwipeDistX;
  Modules::UpdateValueSensitivity();

// Each small macro is expanded over a header list to give one assignment per name. Roots and hub
// dialogs go over as they are, while templates below hand over only their root object. A dialog
// listed only in VELLORAN_PAGE_DIALOGS, such as mesSetting, stays with the page.
#define VELLORAN_HAND_OBJECT(name) Modules::name = name;
  VELLORAN_PAGE_ROOTS(VELLORAN_HAND_OBJECT)
  VELLORAN_PAGE_HUB_DIALOGS(VELLORAN_HAND_OBJECT)
#undef VELLORAN_HAND_OBJECT
#define VELLORAN_HAND_HUB_REF(type, name) Modules::name = name;
  VELLORAN_PAGE_HUB_REFS(VELLORAN_HAND_HUB_REF)
#undef VELLORAN_HAND_HUB_REF
#define VELLORAN_HAND_ITEM(name) Modules::name = name.root;
  VELLORAN_PAGE_HUD_TEMPLATES(VELLORAN_HAND_ITEM)
  VELLORAN_PAGE_ITEM_MODELS(VELLORAN_HAND_ITEM)
#undef VELLORAN_HAND_ITEM

  // Bonus-road content that would hold a run still for ever stops the load here.
  const auto* terrain = gameObject().getComponent<TerrainController>();
  // The check needs both the pool and the terrain controller; if either is absent it is skipped
  // and the load carries on.
  if (const auto* pool = Modules::poolTerrains ? Modules::poolTerrains->getComponent<CreatePoolTerrains>() : nullptr;
      pool && terrain)
    bonus_content_check::Check(*pool, *terrain, panelBGEffectBonus.get());

  ChangeAllLanguage();
}

void PageMainGame::start() {
  // Scheduled here and not in ResetGame, which runs again for later menus and would add another
  // repeating call each time.
  invokeRepeating("EffectAddSkisKeys", 2.0f, 2.0f);
  ResetGame();
}

void PageMainGame::onDestroy() {
  // If a newer page has already woken, gCurrent names that one, and clearing it without this test
  // would leave the live page unreachable through Current.
  if (gCurrent.get() == this) gCurrent = nullptr;
}

// Brings the page back to the menu from whatever state a run left it in. The order matters towards
// the end: the shared state and the track are reset before the characters are created, and the
// automatic start is looked at last.
void PageMainGame::ResetGame() {
  if (parSpeedFly) parSpeedFly->stop();
  Modules::SetStatusButShareVideo(butShareVideo.get());
  ButtonStopRecord();

  show(rateBox, false);
  show(containUIMenu, true);
  show(containUIPlay, false);
  if (textCoinPlay) textCoinPlay->setText("0");
  // The marker's distance belongs to the last run; the next marker shows its own as it appears.
  if (textHighScore) textHighScore->setText("");

  Modules::PlayAudioClipLoop(Modules::audioBackgrond, &gameObject());

  if (auto* animator = gameObject().getComponent<eng::Animator>()) {
    animator->setTrigger("TriReset");
    animator->setEnabled(true);
  }

  // Together with the loop below this covers the six roots of VELLORAN_PAGE_ROOTS: the main one is
  // shown and the other five are hidden. The loop lists them by hand, so a new root has to be
  // added there as well.
  show(containMainGame, true);
  for (const ObjectRef* page : {&containHeroConstruct, &containAchievement, &containShopItem, &containHighScore,
                                &containOpenBox})
    show(*page, false);

  if (textTotalSkis) textTotalSkis->setText(std::to_string(Modules::totalSkis));
  if (textTotalKeys) textTotalKeys->setText(std::to_string(Modules::totalKey));

  Modules::ResetGame();
  if (auto* missions = gameObject().getComponent<MissionsController>()) missions->StartShowMessage(false);
  if (auto* challenge = gameObject().getComponent<ChallengeController>()) challenge->StartShowMessage(false);
  if (Modules::listResources)
    if (auto* opponents = Modules::listResources->getComponent<LoadListEnemy>()) opponents->CallStart();
  // This comes before CreateCharacters, which attaches the police car to the first entry of
  // listShowTerrain. In the opposite order the car would be attached to whatever that list held
  // before the reset.
  if (auto* terrain = gameObject().getComponent<TerrainController>()) terrain->ResetTerrain();
  if (auto* camera = gameObject().getComponent<CameraController>()) camera->CallStart();
  // The flight fog waits, reset, for the next balloon.
  if (auto* fog = gameObject().getComponent<ChangeHeightFog>()) {
    fog->ResetValue();
    fog->setEnabled(false);
  }

  CreateCharacters();
  // Last, because an automatic start hides the menu that was shown above and needs the new
  // characters in place for the start animation.
  CheckTapNow();
}

// Chooses between starting at once and staying on the menu. An automatic start returns early, so
// it does not schedule the rating box.
void PageMainGame::CheckTapNow() {
  // The flag is cleared before it is acted on, so one request gives one automatic start and the
  // following reset stops at the menu.
  if (Modules::autoTapPlay) {
    Modules::autoTapPlay = false;
    ClickPlayGame(false);
    return;
  }
  // With totalUseGame at 2 nothing is scheduled; at 3 or more the box is due one second later,
  // provided clickRate is still 0.
  if (Modules::totalUseGame >= 3 && Modules::clickRate == 0) invoke("ShowRateBox", 1.0f);
}

// Leaves statusGame alone: the run is not live yet, and StartMainGame makes the next change of
// status. CheckTapNow passes false to leave out the tap sound, as nobody tapped; the start sound
// plays in both cases.
void PageMainGame::ClickPlayGame(bool playAudio) {
  if (playAudio) Modules::PlayAudioClipFree(Modules::audioTapPlay, false);
  Modules::PlayAudioClipFree(Modules::audioPoStart, false);
  if (auto* animator = gameObject().getComponent<eng::Animator>()) animator->setTrigger("TriPlay");
  show(rateBox, false);
  show(containUIMenu, false);
}

// The start status lies between menu and play. While it lasts, update answers neither the back key
// nor a loss of focus, as those branches test for play or menu, so the start animation is not
// interrupted by a dialog from here.
void PageMainGame::StartMainGame() {
  Modules::statusGame = StatusGame::start;
  SetupCharacterStart();
}

void PageMainGame::update() {
  // A pause ends any touch in progress, so it cannot move the hero afterwards.
  if (eng::Time::timeScale() == 0.0f) {
    // Clearing the touch makes InputButtonStay return at once until the next press. The return
    // below also holds back the keys and the start animation while time stands still.
    InputButtonUp();
    return;
  }
  // Leaving the game (a call, another app) pauses a run, as the back key does.
  const bool focusLost = eng::App::current().focusLostThisFrame();
  // CheckNoMessageShow keeps a second dialog from being opened over one that is already up; the
  // back key below has the same condition.
  if (focusLost && Modules::statusGame == StatusGame::play && CheckNoMessageShow()) ButtonPauseGameClick();
  if (eng::input().keyWentDown(eng::Key::back) && CheckNoMessageShow()) {
    if (Modules::statusGame == StatusGame::play)
      ButtonPauseGameClick();
    else if (Modules::statusGame == StatusGame::menu)
      ButtonSettingClick();
  }
  readKeys();
  if (mesAniStart) stepStartAnimation();
}

// The time is tested before it is advanced. With timeAniStart at 1 and frames of 0.25 s, four
// calls move the characters and the fifth begins the run. A timeAniStart of 0, used when there is
// no hero, begins it on the first call.
void PageMainGame::stepStartAnimation() {
  if (runTimeAniStart >= timeAniStart) {
    beginRun();
    return;
  }
  // The speed is 7.5 units per second whatever the frame rate: a frame of 0.02 s moves each
  // character at most 0.15 units.
  const float step = 7.5f * eng::Time::deltaTime();
  // Either character may be missing and is then skipped. The targets were set by
  // SetupCharacterStart.
  for (auto [object, target] : {std::pair{Modules::mainCharacter.get(), pointHeroTarget},
                                std::pair{createEnemyLeft.get(), pointEnemyLeftTarget}})
    if (object) object->transform().setPosition(eng::moveTowards(object->transform().position(), target, step));
  runTimeAniStart += eng::Time::deltaTime();
}

// Runs once per start, since clearing mesAniStart stops update from coming back here.
void PageMainGame::beginRun() {
  mesAniStart = false;
  // The animation ends on time and not on distance, so a hero with more than 7.5 units to cover in
  // a one-second clip would still be short of the target. Placing it there gives each run the same
  // starting point.
  if (Modules::mainCharacter) Modules::mainCharacter->transform().setPosition(pointHeroTarget);
  Modules::statusGame = StatusGame::play;
  // Read before the run has scored, because totalScore may be raised later and the old best could
  // not be recovered then.
  bestBeforeRun_ = Modules::totalScore;

  show(containUIPlay, true);
  // The button is set both ways each time, so one disabled for a race is enabled again for the
  // next ordinary run.
  if (auto* pause = buttonPause ? buttonPause->getComponent<ButtonStatus>() : nullptr) {
    if (Modules::startViewOnline)
      pause->Disable();
    else
      pause->Enable();
  }

  CreateButtonItemBuys();
  SetupCharacterPlay();
  // A race shows its opponent at once: it waits for no score-service opponents.
  if (Modules::startViewOnline)
    UpdateAvatarEnemy();
  else
    invoke("CheckAvatarEnemy", 1.0f);
  // Both panels are hidden before ShowMissionsChallenge is called below, so nothing that call
  // brings up is hidden again.
  show(panelMissions, false);
  show(panelChallenge, false);

  // Three outcomes follow. Without "YES" the missions are shown; with "YES" in a race the tutorial
  // is dropped for now; with "YES" in an ordinary run the guide opens in place of the missions.
  if (Modules::gameGuide != "YES") {
    ShowMissionsChallenge();
    return;
  }
  if (Modules::startViewOnline) {
    // No tutorial in a race; the profile keeps it for the next run of its own.
    Modules::gameGuide = "NO";
    return;
  }
  show(panelGameGuide, true);
  if (eng::GameObject* guide = panelGameGuide ? panelGameGuide->findChild("TextGuide") : nullptr)
    language_labels::SetText(guide->getComponent<eng::Label>(), AllLanguages::playSwipeLeft,
                             language_labels::FontList::A);
  Modules::distanceEnemy = 2;
}
