#pragma once
// The state hub: every value that more than one behaviour needs, once for the whole process, and
// the small services used everywhere. All of it lives on the game thread; nothing is locked.
#include <functional>

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/hub/modules_fields.h"
#include "core/hub/status_game.h"
#include "core/hub/type_items.h"
#include "engine/device/local_date_time.h"
#include "engine/scene/game_object.h"
#include "progression/list_daily_classes.h"

class Modules {
 public:
  using Vec2 = modules_types::Vec2;
  using Colour = modules_types::Colour;
  using String = modules_types::String;
  using StringList = modules_types::StringList;
  using FloatList = modules_types::FloatList;
  using ObjectRef = modules_types::ObjectRef;
  using AudioClipRef = modules_types::AudioClipRef;
  using AudioSourceList = modules_types::AudioSourceList;
  using LabelRef = modules_types::LabelRef;
  using TemplateList = modules_types::TemplateList;
  using ParticlesRef = modules_types::ParticlesRef;

#define VELLORAN_DECLARE_FIELD(type, name, init) static inline type name = init;
  VELLORAN_MODULES_VALUES(VELLORAN_DECLARE_FIELD)
#undef VELLORAN_DECLARE_FIELD
  // The authored kinds of mission pickups and the letter models of challenge words.
  static inline std::vector<ListMissionsClass> listMissions;
  static inline std::vector<ListChallengeClass> listChallenge;

  // Puts every value back to its process-start default (a new process, as tests need it).
  static void ResetAllValues();
  // Every field by its name, for the state dump; and a field set from its text form, for scripts.
  static eng::Json Dump();
  static bool SetFromText(std::string_view field, std::string_view value, std::string& error);

  // --- general services
  // A one-shot on the first free player of the pool; a stream of coins rises in pitch.
  static void PlayAudioClipFree(const AudioClipRef& audio, bool typeCoin = false);
  // Looping music on the object's own player (added if missing), at the music volume.
  static void PlayAudioClipLoop(const AudioClipRef& audio, eng::GameObject* tran);
  static int SecondsToTimePerFrame(int seconds);
  // Digit by digit with no sign and no checks: "0042" is 42, "" is 0, and "-5" is -25 because the
  // minus counts as a digit of value -3. Stored numbers rely on exactly this. A text too long for
  // an int gives the end of the range it ran past ("99999999999" is 2147483647).
  static int IntParseFast(std::string_view value);
  static glm::vec2 GetTimeItemUse(TypeItems codeItem);
  static eng::GameObject* GetChildGameObject(eng::GameObject* obj, std::string_view name);
  static void SetLayer(eng::GameObject* parent, std::string_view layerName, bool includeChildren);
  // Clones the item under the hero's part named by the item's attachment for this body; null when
  // the item has no attachment for it or the hero lacks the part.
  static eng::GameObject* SetModelUseItem(eng::GameObject* tran, const std::string& codeBody, eng::GameObject* itemAdd,
                                          const std::string& nameItem, bool autoScale);
  static void RemoveModelUseItem(eng::GameObject* tran, const std::string& nameItem);
  // Shows or hides every mesh of a hierarchy except the branches named in nameStop.
  static void SetAllRenderer(eng::GameObject* tran, const std::vector<std::string>& nameStop, bool status);
  static eng::GameObject* HideModelUseItem(eng::GameObject* tran, const std::string& nameItem);
  static void RewardKeysSkis();
  // Shows a rewarded video and calls back with true when it was watched to its end, false when it
  // was not. Until the advertising bridge lands a stand-in answers true on the next frame.
  static void RequestRewardedVideo(std::function<void(bool)> callback);
  // Run values back to their start and the run's panels hidden and emptied, before a run or the menu.
  static void ResetGame();

  // --- how a run ends (modules_run_end.cpp)
  // Pays the save-me's keys (1, 2, 4... in one run) and continues the run with the way cleared;
  // false, changing nothing, when the player has too few keys.
  static bool HandleReborn();
  static void RebornGame();
  // The first game over that is not saved pays a one-time bonus, then goes on to the game over.
  static void ShowBonusFirst();
  // Keeps what the run earned: its coins, a new best score, the restart point; true for a new best.
  static bool BankRun();
  // Banks the run and opens the page that follows it.
  static void HandleGameOver();
  // The main page's swipe thresholds after the sensitivity setting.
  static void UpdateValueSensitivity();
  // A share-video button usable only while there is a recording to share.
  static void SetStatusButShareVideo(eng::GameObject* objButton);
  // The share of the best score on the social network, and the hero it unlocks once.
  static void ClickShareFB();
  static void ClickShareFBOld();
  static void RewardShareFB();
  static bool CheckReceivedFB();

  // --- the run's power-up panels, "+N" effects and the head-start lock (modules_panels.cpp)
  // Shows the timer panel of a power-up, or restarts the one already shown; icon is a sprite name.
  static void SetPanelShowItem(TypeItems codeItem, const std::string& icon);
  // A "+N" that lives timeDestroy seconds at location, under parent.
  static void ShowPanelEffectAddPoint(int pointAdd, glm::vec3 location, eng::GameObject* parent, float timeDestroy);
  // Locks (false) or unlocks the head-start buttons.
  static void SetAllowHoverbike(bool valueSet);

  // --- the run's big messages (modules_messages.cpp)
  // 0 a win, 1 a lose, anything else the bonus road; a bonus road never covers a win or lose shown.
  static void ShowMessageBonusRoad(int typeMessage);
  // The race's result (0 win, 1 lose), with a paid bonus line when valueBonus >= 1 and a title.
  static void ShowMessageWinLose(int typeMessage, const std::string& textTitle, int valueBonus);

  // --- the reward panel (modules_reward.cpp): pays a reward through the reward table
  // (reward_grant.h) and shows the prize for a moment; pointShow is not used.
  static void BonusMissionsChallenge(int indexBonus, const std::string& title, int valueBonus, glm::vec3 pointShow);

  // --- the accepted mission and challenge (progression/): loaded afresh before every run, and
  // their run panels
  static void ResetMissions();
  static void UpdateValueMissions();
  static void ResetChallenge();
  static void UpdateValueChallenge();

  // --- the saved profile: one loader, one saver per stored value; every saver commits at once
  static void LoadDataSave();
  static void SaveScore();
  static void SaveCoin();
  static void SaveKey();
  static void SaveSkis();
  static void SaveHeadStart();
  static void SaveScoreBooster();
  // The price of a mystery box bought and not yet opened (0 when none), kept until its prize is
  // granted so that a game closed on the box page can pay it back at the next start.
  static void SavePaidBox();
  static void SaveBodyHero();
  static void SaveSkisHero();
  static void SaveLevelRocket();
  static void SaveLevelPower();
  static void SaveLevelMagnet();
  static void SaveLevelXPoint();
  static void SaveLevelCable();
  static void SaveLevelSkis();
  static void SaveListHeroUnlock();
  static void SaveListSkisUnlock();
  static void SaveBonusFacebook();
  static void SaveCheckLanguage();
  static void SaveSettingValue();
  static void SaveRateGame();
  static void SaveCheckInviteFB();
  static void SaveIndexTypeTerrain();
  static void SaveIndexRunTerrain();
  static void SavePointRunTerrain();
  static void SavePointHeroTerrain();
  static void SaveCodeRunTerrain();
  static void SaveGameGuide();
  static void SaveDataMissions();
  static void SaveDataChallenge();
  static void SaveDataMissionsOld();
  static void SaveDataChallengeOld();
  static void SaveNetworkNamePlay();
  static void SaveNetworkNameRoom();
  static void SaveBonusWinFirst();
  // The race results not yet posted ("win;lose;fail"), kept until a post is accepted.
  static void SaveRaceNow();
  // Saves the track's restart point; the track generator supplies it.
  static void UpdateIndexRunTerrain();
  static void SaveNewDateTime(const std::string& firstSave);
  static eng::LocalDateTime LoadOldDateTime(const std::string& firstSave);
};
