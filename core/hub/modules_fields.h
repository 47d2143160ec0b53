/*
 * Holds the hub's fields as macros that apply a caller's X to each type, name and default. The
 * groups are joined by VELLORAN_MODULES_VALUES, which modules.h expands into static members of
 * Modules and modules_dump.cpp expands into the dump and the script setter. A name is therefore
 * the C++ member, the dump key and the script's word at once, and renaming it changes all three.
 * The types are looked up inside Modules, so an alias added to modules_types needs a using there
 * as well.
 */
#pragma once
// Every value of the state hub, with its process-start default, in one list. The list declares the
// fields, resets them for tests, writes them to the state dump and lets scripts set them.
//   X(type, name, default)
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "core/hub/status_game.h"
#include "engine/anim/particle_emitter.h"
#include "engine/audio/audio.h"
#include "engine/ui/label.h"
#include "engine/scene/object.h"

namespace eng {
// Named only, since here it serves just as the argument of eng::Ref.
class GameObject;
}

namespace modules_types {
using Vec2 = glm::vec2;
using Colour = glm::vec4;
using String = std::string;
using StringList = std::vector<std::string>;
using FloatList = std::vector<float>;
using ObjectRef = eng::Ref<eng::GameObject>;
using AudioClipRef = eng::AudioClipRef;
using AudioSourceList = std::vector<eng::Ref<eng::AudioSource>>;
using LabelRef = eng::Ref<eng::Label>;
using TemplateList = std::vector<eng::Template>;
using ParticlesRef = eng::Ref<eng::ParticleEmitter>;
}  // namespace modules_types

// Listing a value here does not save it: the savers are separate functions in Modules, one per
// stored value. The hero and skis in use, "001", are also the only entries of the default unlock
// lists, so change each pair together or a new process starts with something in use that is not
// unlocked. Codes are text, and their leading zeros count. bonusFacebook and gameGuide are text
// too, "No" and "YES" in different case, and a script's value is stored as written, unchecked.
// run_end::Decline shows the first bonus while bonusFirst is below 1.
#define VELLORAN_MODULES_PROFILE(X)                 \
  X(int, versionCode, 2)                            \
  X(int, totalKey, 10)                              \
  X(int, totalCoin, 0)                              \
  X(float, totalScore, 100.0f)                      \
  X(int, totalSkis, 5)                              \
  X(int, totalScoreBooster, 0)                      \
  X(int, totalHeadStart, 0)                         \
  X(int, levelUpgradePower, 0)                      \
  X(int, levelUpgradeMagnet, 0)                     \
  X(int, levelUpgradeRocket, 0)                     \
  X(int, levelUpgradeXPoint, 0)                     \
  X(int, levelUpgradeCable, 0)                      \
  X(int, levelUpgradeSkis, 0)                       \
  X(std::string, codeHeroUse, "001")                \
  X(std::string, codeSkisUse, "001")                \
  X(StringList, listHeroUnlock, (StringList{"001"})) \
  X(StringList, listSkisUnlock, (StringList{"001"})) \
  X(std::string, bonusFacebook, "No")               \
  X(int, coinMaxInvite, 5000)                       \
  X(int, bonusFirst, 0)                             \
  X(int, bonusWin, 0)                               \
  X(int, totalWin, 0)                               \
  X(std::string, gameGuide, "YES")                  \
  X(int, clickRate, 0)                              \
  X(int, totalUseGame, 0)                           \
  X(int, autoCheckLang, 1)                          \
  X(int, indexTypeTerrain, 0)                       \
  X(int, indexRunTerrain, 0)                        \
  X(float, pointRunTerrain, 0.0f)                   \
  X(float, pointHeroTerrain, 0.0f)                  \
  X(std::string, listCodeTerrain, "")               \
  X(std::string, dataMissionsUse, "")               \
  X(std::string, dataChallengeUse, "")              \
  X(std::string, dataMissionsOld, "")               \
  X(std::string, dataChallengeOld, "")              \
  X(std::string, namePlayOnline, "")                \
  X(std::string, nameRoomOnline, "")

// These are all ints, so a script writes 0 or 1 for a switch; "true" is refused. PlayAudioClipFree
// plays nothing while volumeAction is below 1. PlayAudioClipLoop copies volumeBackground to the
// player as its volume when it starts the music, so 0 is silent and 1 is full, with no whole step
// between. Setting valueSensitivity from a script changes only this number; the swipe thresholds
// are the work of UpdateValueSensitivity.
#define VELLORAN_MODULES_SETTINGS(X) \
  X(int, indexLanguage, 0)           \
  X(int, volumeBackground, 1)        \
  X(int, volumeAction, 1)            \
  X(int, reducedEffect, 0)           \
  X(int, skyEffect, 0)               \
  X(int, valueSensitivity, 60)       \
  X(int, countryEnemy, 1)            \
  X(int, curvedWorld, 1)

// A script sets statusGame by the enumerator's name, not its number. The last three fields are the
// memory of PlayAudioClipFree for coins. oldTime is the time of the last coin let through, and 0
// means none yet, so the first coin starts at minPitchCoin and the 0.95 given to pitchCoin here is
// not heard. oldTimePlayCoin is the time a coin last really played; another within a tenth of a
// second is dropped. It moves only once a player is found, while oldTime moves before the search.
#define VELLORAN_MODULES_RUN(X)                     \
  X(StatusGame, statusGame, StatusGame::menu)       \
  X(float, speedGame, 0.78f)                        \
  X(float, maxSpeedGame, 1.5f)                      \
  X(float, moreSpeedAni, 0.0f)                      \
  X(float, maxSpeedAni, 1.75f)                      \
  X(int, timePlayer, 0)                             \
  X(int, coinPlayer, 0)                             \
  X(float, scorePlayer, 0.0f)                       \
  X(int, xPointPlayer, 1)                           \
  X(int, numberXpoint, 1)                           \
  X(int, timeSaveMe, 0)                             \
  X(int, totalMysteryBox, 0)                        \
  X(int, pricePaidBox, 0)                           \
  X(float, totalScoreNow, 0.0f)                     \
  X(bool, showScorePlay, false)                     \
  X(bool, autoTapPlay, false)                       \
  X(std::string, nextPageOpenBox, "ShowAchievement") \
  X(bool, startBonusRoad, false)                    \
  X(int, distanceEnemy, 1)                          \
  X(int, timeFarEnemy, 5)                           \
  X(float, speedSlowCollider, 0.5f)                 \
  X(float, speedAddUseRocket, 2.0f)                 \
  X(float, speedAddMoreUse, 1.0f)                   \
  X(bool, runAffterDownBonus, false)                \
  X(bool, runGameOverEffect, false)                 \
  X(bool, getPointFirst, false)                     \
  X(int, stepGuide, 0)                              \
  X(bool, startViewOnline, false)                   \
  X(float, pitchCoin, 0.95f)                        \
  X(float, oldTime, 0.0f)                           \
  X(float, oldTimePlayCoin, 0.0f)

// The pairs stand in parentheses because braces do not shield a comma from the preprocessor: a
// bare Vec2{5.0f, 10.0f} would be split into two macro arguments and X would get four instead of
// three. A script writes such a pair as "5;10". The use flags start false, so a new process has no
// power-up running; they take only "true" or "false", unlike the int switches of the settings.
// Setting one from a script changes the flag alone and calls nothing, so no panel is shown by it.
#define VELLORAN_MODULES_POWERUPS(X)             \
  X(bool, useSkis, false)                        \
  X(bool, usePower, false)                       \
  X(bool, useMagnet, false)                      \
  X(bool, useRocket, false)                      \
  X(bool, useJumper, false)                      \
  X(bool, useXPoint, false)                      \
  X(bool, useCable, false)                       \
  X(bool, useBonus, false)                       \
  X(Vec2, timeUseSkis, (Vec2{10.0f, 12.0f}))     \
  X(Vec2, timeUsePower, (Vec2{5.0f, 10.0f}))     \
  X(Vec2, timeUseMagnet, (Vec2{5.0f, 10.0f}))    \
  X(Vec2, timeUseRocket, (Vec2{5.0f, 10.0f}))    \
  X(Vec2, timeUseXPoint, (Vec2{5.0f, 10.0f}))    \
  X(Vec2, timeUseCable, (Vec2{5.0f, 10.0f}))     \
  X(int, maxLevelItem, 10)                       \
  X(float, timeAddPerLevel, 3.0f)                \
  X(bool, allowUseHoverbike, true)               \
  X(int, maxHoverboard, 9999)                    \
  X(int, maxHeadstart, 10)                       \
  X(int, maxScorebooster, 7)

#define VELLORAN_MODULES_TUNING(X)           \
  X(float, rangeReborn, 100.0f)              \
  X(float, rangeRunObj, 100.0f)              \
  X(float, rangeShowCoin, 50.0f)             \
  X(float, rangeTakeOff, 30.0f)              \
  X(float, rangeHireBack, 10.0f)             \
  X(float, timeShowChest, 1.5f)              \
  X(Vec2, KTCScenes, (Vec2{480.0f, 800.0f})) \
  X(float, maxPitchCoin, 0.95f)              \
  X(float, minPitchCoin, 0.75f)              \
  X(float, numChangePith, 0.04f)

// "Null" is an ordinary four-letter text, not a null or an empty string, so a test for empty does
// not find these defaults. The colour is divided in floats: 235.0f / 255.0f is about 0.92, where
// whole numbers would give 0 and so black. A script sets it with four pieces, as in
// "0.92;0.92;0.92;1". fbHighScore takes numbers only, so "10;x" is refused, while the two text
// lists accept whatever the pieces hold.
#define VELLORAN_MODULES_ONLINE(X)                                                    \
  X(std::string, fbID, "Null")                                                        \
  X(std::string, fbName, "Null")                                                      \
  X(std::string, fbLinkAvatar, "Null")                                                \
  X(StringList, fbAvatarEnemy, {})                                                    \
  X(StringList, fbNameEnemy, {})                                                      \
  X(FloatList, fbHighScore, {})                                                       \
  X(Colour, colorListLine, (Colour{235.0f / 255.0f, 235.0f / 255.0f, 235.0f / 255.0f, 1.0f})) \
  X(int, coinBonusInvite, 300)                                                        \
  X(int, winNow, 0)                                                                   \
  X(int, loseNow, 0)                                                                  \
  X(int, failNow, 0)                                                                  \
  X(StringList, listNamePlayer, {})

// The score service, share server and privacy-policy addresses are settings: the defaults point at
// a local score service (the one `make run` starts).
#define VELLORAN_MODULES_SERVICES(X)                                                                 \
  X(std::string, linkPost, "http://127.0.0.1:8711/PostScoreCorvane.php")                             \
  X(std::string, linkGet, "http://127.0.0.1:8711/GetScoreCorvane.php")                               \
  X(std::string, linkGetCountry, "http://127.0.0.1:8711/GetScoreCountryCorvane.php")                 \
  X(std::string, linkGetDataMultiplayer, "http://127.0.0.1:8711/GetDataMultiplayerCorvane.php")      \
  X(std::string, linkGetMissions, "http://127.0.0.1:8711/GetMissions.php")                           \
  X(std::string, linkGetChallenge, "http://127.0.0.1:8711/GetChallenge.php")                         \
  X(float, requestTime, 0.1f)                                                                        \
  X(float, maxTime, 10.0f)                                                                           \
  X(std::string, linkStoreGame, "?index=0")                                                          \
  X(std::string, linkIconGame, "http://127.0.0.1:8711/share/icon.png")                               \
  X(std::string, linkChange, "http://127.0.0.1:8711/share/link.php")                                 \
  X(std::string, linkShortFB, "http://127.0.0.1:8711/share/app")                                    \
  X(std::string, linkPrivacyPolicy, "")                                                              \
  X(std::string, linkSupport, "mailto:support@velloran.example")

// The reward codes "002" differ from the "001" that the default unlock lists hold, so a fresh
// profile does not own them yet. The number pairs are floats although their defaults are whole, so
// code that counts with them has to convert, and a script may also set a fraction such as "1.5;3".
#define VELLORAN_MODULES_REWARDS(X)               \
  X(std::string, itemBonusViewAds, "Skis")        \
  X(Vec2, numberSkisBonus, (Vec2{1.0f, 3.0f}))    \
  X(Vec2, numberKeyBonus, (Vec2{1.0f, 2.0f}))     \
  X(int, timeShowInterstitial, 2)                 \
  X(int, runTimeShowInterstitial, 0)              \
  X(std::string, codeSkisReward, "002")           \
  X(std::string, codeHeroReward, "002")

// Only plain values stand here; the authored kinds, listMissions and listChallenge, are members of
// Modules outside the lists, out of reach of the dump and of scripts. Modules declares savers for
// the data in use and the old data, but none named for dataMissionsNew or dataChallengeNew. The
// two switches for automatic fetching start true. A script empties listTextRequire or
// listTextColect by giving an empty value.
#define VELLORAN_MODULES_MISSIONS(X)    \
  X(bool, newMissions, false)           \
  X(bool, newChallenge, false)          \
  X(std::string, dataMissionsNew, "")   \
  X(std::string, dataChallengeNew, "")  \
  X(int, indexItemMissions, 0)          \
  X(int, totalItemMissions, 0)          \
  X(int, runItemMissions, 0)            \
  X(int, indexBonusMissions, 0)         \
  X(int, totalBonusMissions, 0)         \
  X(int, indexBonusChallenge, 0)        \
  X(int, totalBonusChallenge, 0)        \
  X(StringList, listTextRequire, {})    \
  X(StringList, listTextColect, {})     \
  X(bool, autoGetMissions, true)        \
  X(bool, autoGetChallenge, true)       \
  X(int, oldTypeMessage, 2)

// Scene objects other behaviours reach through the hub; null until the scene sets them.
#define VELLORAN_MODULES_OBJECTS(X)         \
  X(ObjectRef, listResources, {})           \
  X(ObjectRef, poolTerrains, {})            \
  X(ObjectRef, poolOthers, {})              \
  X(ObjectRef, containMainGame, {})         \
  X(ObjectRef, containHeroConstruct, {})    \
  X(ObjectRef, containAchievement, {})      \
  X(ObjectRef, containShopItem, {})         \
  X(ObjectRef, containHighScore, {})        \
  X(ObjectRef, containOpenBox, {})          \
  X(LabelRef, textCoinPlay, {})             \
  X(LabelRef, textScorePlay, {})            \
  X(LabelRef, textXPointPlay, {})           \
  X(LabelRef, textHighScore, {})            \
  X(ObjectRef, containMesItems, {})         \
  X(ObjectRef, containButtonBuy, {})        \
  X(ObjectRef, containEffectAddPoint, {})   \
  X(ObjectRef, panelShowEatItemsLeft, {})   \
  X(ObjectRef, panelShowEatItemsRight, {})  \
  X(ObjectRef, panelEffectAddPoint, {})     \
  X(ObjectRef, panelHighScoreNow, {})       \
  X(ObjectRef, panelViewEnemy, {})          \
  X(ObjectRef, panelGameGuide, {})          \
  X(ObjectRef, panelMissions, {})           \
  X(ObjectRef, panelChallenge, {})          \
  X(ObjectRef, panelBonus, {})              \
  X(ObjectRef, panelCrackGlass, {})         \
  X(ObjectRef, panelBGEffectBonus, {})      \
  X(ObjectRef, panelTextEffectBonus, {})    \
  X(ObjectRef, panelTextEffectWinLose, {})  \
  X(ObjectRef, parentResultOnline, {})      \
  X(ObjectRef, panelFakeCity, {})           \
  X(ObjectRef, mesSaveMeBox, {})            \
  X(ObjectRef, mesNotEnoughKey, {})         \
  X(ObjectRef, bonusFirstBox, {})           \
  X(ObjectRef, resultOnlineBox, {})         \
  X(ObjectRef, itemShoeLeft, {})            \
  X(ObjectRef, itemShoeRight, {})           \
  X(ObjectRef, itemMagnet, {})              \
  X(ObjectRef, itemRocket, {})              \
  X(ObjectRef, itemCable, {})               \
  X(ObjectRef, itemSkis, {})                \
  X(ParticlesRef, parReborn, {})            \
  X(ParticlesRef, parSkisCollider, {})      \
  X(ParticlesRef, parSpeedFly, {})          \
  X(ObjectRef, mainCharacter, {})           \
  X(LabelRef, textDebug, {})                \
  X(ObjectRef, networkManager, {})          \
  X(ObjectRef, facebookController, {})      \
  X(TemplateList, listHeroUse, {})          \
  X(TemplateList, listSkisUse, {})

// Icons by sprite name, handed over by the scene's resources: the power-ups (hoverboard, sneakers,
// magnet, jet pack, multiplier, hoverbike), the reward kinds (coins, keys, hoverboards, head
// starts, score boosters) and the two boosts.
#define VELLORAN_MODULES_ICONS(X)     \
  X(StringList, listIconItem, {})     \
  X(StringList, listIconBonus, {})    \
  X(String, iconHeadStart, "")        \
  X(String, iconScoreBooster, "")

// The game's sounds and the pool of one-shot players; handed over by the scene's resources.
#define VELLORAN_MODULES_SOUNDS(X)        \
  X(AudioSourceList, audioSource, {})     \
  X(AudioClipRef, audioBackgrond, {})     \
  X(AudioClipRef, audioRoadBonus, {})     \
  X(AudioClipRef, audioButton, {})        \
  X(AudioClipRef, audioTapPlay, {})       \
  X(AudioClipRef, audioOpenBox, {})       \
  X(AudioClipRef, audioSwipeMove, {})     \
  X(AudioClipRef, audioSwipeUp, {})       \
  X(AudioClipRef, audioSwipeDown, {})     \
  X(AudioClipRef, audioUpSkis, {})        \
  X(AudioClipRef, audioCollider, {})      \
  X(AudioClipRef, audioColliderDie, {})   \
  X(AudioClipRef, audioSurprise, {})      \
  X(AudioClipRef, audioShowMessage, {})   \
  X(AudioClipRef, audioRocket, {})        \
  X(AudioClipRef, audioCable, {})         \
  X(AudioClipRef, audioTrapoline, {})     \
  X(AudioClipRef, audioBrokenGlass, {})   \
  X(AudioClipRef, audioParReborn, {})     \
  X(AudioClipRef, audioParColSkis, {})    \
  X(AudioClipRef, audioBonusText, {})     \
  X(AudioClipRef, audioEatBonusBox, {})   \
  X(AudioClipRef, audioPoStart, {})       \
  X(AudioClipRef, audioPoNear, {})        \
  X(AudioClipRef, audioPoFar, {})

// X is handed on by name and expands only inside the groups, where parentheses follow it; each
// user defines its own X with three parameters and undefines it afterwards. A new group has no
// effect until it is added here. Names must be unique across all the groups, since they become
// members of one class. A field's type also needs an eng::FieldTraits with a dump for
// Modules::Dump to compile; without a fromText of its own it still compiles, but scripts cannot
// set it.
#define VELLORAN_MODULES_VALUES(X) \
  VELLORAN_MODULES_PROFILE(X)      \
  VELLORAN_MODULES_SETTINGS(X)     \
  VELLORAN_MODULES_RUN(X)          \
  VELLORAN_MODULES_POWERUPS(X)     \
  VELLORAN_MODULES_TUNING(X)       \
  VELLORAN_MODULES_ONLINE(X)       \
  VELLORAN_MODULES_SERVICES(X)     \
  VELLORAN_MODULES_REWARDS(X)      \
  VELLORAN_MODULES_MISSIONS(X)     \
  VELLORAN_MODULES_OBJECTS(X)      \
  VELLORAN_MODULES_ICONS(X)        \
  VELLORAN_MODULES_SOUNDS(X)
