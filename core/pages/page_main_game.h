#pragma once
// The main page, on the main scene's camera: the menu (tap to play, the menu buttons, the
// hoverboard and key counters), the start of a run (the camera move, the hero's surprised turn
// and the chaser running in), the back key, and the reset back to the menu. One class over a few
// files: page_main_game.cpp (wake, start, reset, the frame step), page_main_game_characters.cpp
// (the hero, chaser and police car of the menu and the start), page_main_game_menu.cpp (buttons,
// dialogs, labels), page_main_game_input.cpp (swipes, double taps, keys),
// page_main_game_marker.cpp (the high-score marker, the counters' effect, missions),
// page_main_game_boosts.cpp (the head-start and score-booster buttons of a run's start) and
// page_main_game_record.cpp (the record, stop and share-video buttons).
#include <glm/glm.hpp>
#include <string>

#include "core/hub/modules_fields.h"
#include "engine/net/request.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"
#include "engine/time/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

class HeroController;
class EnemyController;

// The page roots and the dialogs, by field name (which the scenes also give the objects).
#define VELLORAN_PAGE_ROOTS(X) \
  X(containMainGame)           \
  X(containHeroConstruct)      \
  X(containAchievement)        \
  X(containShopItem)           \
  X(containHighScore)          \
  X(containOpenBox)

#define VELLORAN_PAGE_DIALOGS(X) \
  X(mesSetting)                  \
  X(mesPauseGame)                \
  X(mesSaveMeBox)                \
  X(mesNotEnoughKey)             \
  X(getSkisBox)                  \
  X(getKeysBox)                  \
  X(missionsBox)                 \
  X(challengeBox)                \
  X(listLanguageBox)             \
  X(mesCountTime)                \
  X(rateBox)                     \
  X(shareFBBox)                  \
  X(inviteFBBox)                 \
  X(networkBox)                  \
  X(roomBox)                     \
  X(findOpponentsBox)            \
  X(bonusFirstBox)               \
  X(resultOnlineBox)

// What the page hands to the state hub when it wakes, under the hub's names and types.
#define VELLORAN_PAGE_HUB_REFS(X)      \
  X(LabelRef, textCoinPlay)            \
  X(LabelRef, textScorePlay)           \
  X(LabelRef, textXPointPlay)          \
  X(LabelRef, textHighScore)           \
  X(ObjectRef, containMesItems)        \
  X(ObjectRef, containButtonBuy)       \
  X(ObjectRef, containEffectAddPoint)  \
  X(ObjectRef, panelHighScoreNow)      \
  X(ObjectRef, panelViewEnemy)         \
  X(ObjectRef, panelGameGuide)         \
  X(ObjectRef, panelMissions)          \
  X(ObjectRef, panelChallenge)         \
  X(ObjectRef, panelBonus)             \
  X(ObjectRef, panelCrackGlass)        \
  X(ObjectRef, panelFakeCity)          \
  X(ObjectRef, panelBGEffectBonus)     \
  X(ObjectRef, panelTextEffectBonus)   \
  X(ObjectRef, panelTextEffectWinLose) \
  X(ObjectRef, parentResultOnline)     \
  X(ParticlesRef, parSpeedFly)         \
  X(ParticlesRef, parReborn)           \
  X(ParticlesRef, parSkisCollider)

// The dialogs that other parts open through the hub.
#define VELLORAN_PAGE_HUB_DIALOGS(X) \
  X(mesSaveMeBox)                    \
  X(mesNotEnoughKey)                 \
  X(bonusFirstBox)                   \
  X(resultOnlineBox)

// The run's panel templates, handed to the hub as their roots: the power-up timers of the two
// columns and the "+N" effect.
#define VELLORAN_PAGE_HUD_TEMPLATES(X) \
  X(panelShowEatItemsLeft)             \
  X(panelShowEatItemsRight)            \
  X(panelEffectAddPoint)

// The models carried on the hero, handed to the hub as their templates' roots.
#define VELLORAN_PAGE_ITEM_MODELS(X) \
  X(itemShoeLeft)                    \
  X(itemShoeRight)                   \
  X(itemMagnet)                      \
  X(itemRocket)                      \
  X(itemCable)

class PageMainGame : public eng::Behaviour {
 public:
  using ObjectRef = modules_types::ObjectRef;
  using LabelRef = modules_types::LabelRef;
  using ParticlesRef = modules_types::ParticlesRef;

  // The page of the main scene; null outside it.
  static PageMainGame* Current();

#define VELLORAN_DECLARE_OBJECT(name) ObjectRef name;
  VELLORAN_PAGE_ROOTS(VELLORAN_DECLARE_OBJECT)
  VELLORAN_PAGE_DIALOGS(VELLORAN_DECLARE_OBJECT)
#undef VELLORAN_DECLARE_OBJECT
  ObjectRef containUIMenu;
  ObjectRef containUIPlay;

  // --- counters of the menu
  LabelRef textTotalSkis, textTotalKeys;
  LabelRef textSkis, textKey;
  ObjectRef parentSkis, parentKey;
  int oldValueSkis = 0;
  int oldValueKeys = 0;

  // --- the run's display (textCoinPlay... shared with the hub) and the pause button
#define VELLORAN_DECLARE_HUB_REF(type, name) type name;
  VELLORAN_PAGE_HUB_REFS(VELLORAN_DECLARE_HUB_REF)
#undef VELLORAN_DECLARE_HUB_REF
  ObjectRef buttonPause;

#define VELLORAN_DECLARE_TEMPLATE(name) eng::Template name;
  VELLORAN_PAGE_HUD_TEMPLATES(VELLORAN_DECLARE_TEMPLATE)
  VELLORAN_PAGE_ITEM_MODELS(VELLORAN_DECLARE_TEMPLATE)
#undef VELLORAN_DECLARE_TEMPLATE
  // A pre-run boost button, cloned under containButtonBuy.
  eng::Template panelShowBuyItems;

  // --- characters of the menu and of the start
  eng::Template enemyLeft;
  ObjectRef createEnemyLeft;
  glm::vec3 pointStartEnemyLeft{0.0f};
  eng::Template policeCar;
  ObjectRef carPolice;
  glm::vec3 pointPoliceCar{0.0f};
  ObjectRef parentCam;

  // --- the start animation
  bool mesAniStart = false;
  float timeAniStart = 1.0f;
  float runTimeAniStart = 0.0f;
  glm::vec3 pointHeroTarget{0.0f};
  glm::vec3 pointEnemyLeftTarget{0.0f};

  // --- waiting for the run's opponents
  int maxTime = 5;
  int Runtime = 0;

  // --- touch
  glm::vec2 startPos{0.0f};
  glm::vec2 oldTap{-1000.0f, -1000.0f};
  float minSwipeDistY = 50.0f;
  float minSwipeDistX = 50.0f;
  float originSwipeDistY = 50.0f;
  float originSwipeDistX = 50.0f;
  bool firstSwipe = false;
  std::string oldSwipe;

  // --- recording: the record button's icon takes colorRecordStart while recording and
  // colorRecordStop otherwise; statusRecord 0 idle, 1 recording, 2 paused
  eng::Ref<eng::Picture> imgRecordIcon;
  glm::vec4 colorRecordStop{1.0f};
  glm::vec4 colorRecordStart{1.0f, 0.2f, 0.2f, 1.0f};
  int statusRecord = 0;
  ObjectRef butShareVideo;

  // --- labels in the current language
  LabelRef textTapToPlay, textButMission, textButChallenge, textButTopRun, textButHero, textButShop, textButOnline,
      textButApply, textButCancel, textButUpVideo, textFindOpponents, textTitleBonusFirst, textContentBonusFirst,
      textButtonBonusFirst, textNoteGetFree, textNeedKeys, textTotalKeySave;

  // --- call points
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  // --- the run's lifecycle (page_main_game.cpp)
  void ResetGame();
  void CheckTapNow();
  void ClickPlayGame(bool playAudio);
  void StartMainGame();

  // --- characters (page_main_game_characters.cpp)
  void CreateCharacters();
  void SetupCharacterStart();
  void SetupCharacterPlay();
  void HideCarPolice();

  // --- menu, dialogs and labels (page_main_game_menu.cpp)
  bool CheckNoMessageShow() const;
  // The keys labels of the buy-keys dialog: the keys owned, and the keys a save-me needs.
  void UpdateKeys();
  void UpdateNeedKeys(int total);
  void ShowRateBox();
  void ButtonSettingClick();
  void ButtonPauseGameClick();
  // The privacy policy and the support page, through the host.
  void Yinsi();
  void kefu();
  void ButtonRateClick();
  void ButtonMissionsClick();
  void ButtonChallengeClick();
  void ButtonSkisMenuClick();
  void ButtonKeyMenuClick();
  void ButtonOnlineClick();
  void ButtonHeroClick();
  void ButtonShopClick();
  // The results page with the player's totals.
  void ButtonRankingClick();
  void ButtonShareFacebook();
  void ButtonInviteFacebook();
  void ChangeAllLanguage();

  // --- recording (page_main_game_record.cpp)
  void ButtonRecord();
  void ButtonStopRecord();
  // `myButton`: the path of the share button that was used, disabled when there is nothing to share.
  void ButtonUploadVideo(const std::string& myButton);
  // A recording the service ended by itself (a full disk, the window resized) shows as stopped.
  void ShowRecordingEnded();

  // --- touch and keys (page_main_game_input.cpp)
  void InputButtonDown();
  void InputButtonStay();
  void InputButtonUp();
  void ResetDoubleTap();

  // --- the marker, the counters' effect, missions (page_main_game_marker.cpp)
  void ShowMissionsChallenge();
  void AudoHideChallenge();
  void CheckAvatarEnemy();
  void UpdateAvatarEnemy();
  // The picture at `url` onto the marker.
  eng::Routine LoadImage(std::string url);
  void EffectAddSkisKeys();
  void UpdateNewTotalSkis();
  void UpdateNewTotalKey();

  // --- the pre-run boost buttons (page_main_game_boosts.cpp)
  void CreateButtonItemBuys();
  void CallButtonItemBuy(float pointX, float pointY, const std::string& iconButton, int totalTime,
                         const std::string& codeItem);
  void ReCreateButtonItemBuys();

  HeroController* Hero() const;
  EnemyController* Enemy() const;
  // The best score as it stood when the live run began, so the results can tell a new best from
  // a run that only equalled it.
  float BestBeforeRun() const { return bestBeforeRun_; }

 private:
  void stepStartAnimation();
  void beginRun();
  void readKeys();
  void swipe(bool horizontal, bool positive);
  // Takes a menu counter's new total: true when it changed, with "+N" shown over `parent` for a gain.
  bool CatchUpCounter(int total, int& oldValue, eng::GameObject* parent);

  float bestBeforeRun_ = 0.0f;
};
