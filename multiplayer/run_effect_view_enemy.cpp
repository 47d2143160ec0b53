/*
 * Drives the opponent panel through one race. ResetView returns it to its closed state with the
 * loading sign on, StartView takes the first result, counts it and pays for a win, and HideEffect
 * swaps the panel for the win or lose message and the posed model. statusRun keeps a result from
 * being counted twice before the next reset, while mesWin, stringTitle and bonusCoins carry the
 * outcome from StartView to HideEffect. HideEffect ends by clearing Modules::startViewOnline,
 * which ResetView reads to tell a race still on from a finished one.
 */
#include "multiplayer/run_effect_view_enemy.h"

#include "core/behaviours/color_bg_win_lose.h"
#include "core/behaviours/language_labels.h"
#include "core/hub/modules.h"
#include "core/pages/result_pose.h"
#include "core/pages/page_main_game.h"
#include "engine/anim/animator.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/render/camera.h"
#include "engine/ui/picture.h"
#include "engine/view/model_view.h"
#include "localisation/all_languages.h"
#include "multiplayer/message_result_online.h"
#include "multiplayer/network_magnager.h"
#include "multiplayer/online_win_bonus.h"
#include "multiplayer/race_avatars.h"
#include "runner/hero_controller.h"

namespace {
// totalWin stops counting here: later wins are posted but pay nothing more.
constexpr int kCountedWins = 100;

// Does nothing for a reference that is not set, so callers can pass optional scene objects
// unchecked.
void show(const eng::Ref<eng::GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}
}  // namespace

ENG_REGISTER(RunEffectViewEnemy) {
  using R = RunEffectViewEnemy;
  c.field("textMessage", &R::textMessage)
      .field("colorWin", &R::colorWin)
      .field("colorLose", &R::colorLose)
      .field("audioEffect", &R::audioEffect)
      .field("avatarEnemy", &R::avatarEnemy)
      .field("imageCheck", &R::imageCheck)
      .field("imageLoading", &R::imageLoading)
      .field("modelResultOnline", &R::modelResultOnline)
      .field("statusRun", &R::statusRun)
      .field("mesWin", &R::mesWin)
      .field("stringTitle", &R::stringTitle)
      .field("bonusCoins", &R::bonusCoins);
  c.method("ResetView", &R::ResetView)
      .method("StartView", &R::StartView)
      .method("HideEffect", &R::HideEffect)
      .method("PictureArrived", &R::PictureArrived);
}

// The two other triggers are cleared first, so that one still pending cannot compete with the one
// fired here.
void RunEffectViewEnemy::Animate(const char* fire, const char* resetA, const char* resetB) {
  auto* animator = gameObject().getComponent<eng::Animator>();
  if (!animator) return;
  animator->resetTrigger(resetA);
  animator->resetTrigger(resetB);
  animator->setTrigger(fire);
}

// The early return needs both a result already taken and the race still on. After HideEffect has
// cleared startViewOnline, statusRun alone no longer blocks the reset.
void RunEffectViewEnemy::ResetView() {
  // The run begins after the race did: a result shown in between stays.
  if (statusRun && Modules::startViewOnline) return;
  race_avatars::Show(avatarEnemy ? avatarEnemy->getComponent<eng::Picture>() : nullptr, race_avatars::fbEnemyAvatar);
  Animate("TriClose", "TriWin", "TriLose");
  if (auto* picture = imageCheck ? imageCheck->getComponent<eng::Picture>() : nullptr) picture->setSprite("");
  // The sign stays until PictureArrived hides it, which the stream reader calls for each picture
  // it accepts.
  show(imageLoading, true);
  // From here on StartView accepts a result again.
  statusRun = false;
}

void RunEffectViewEnemy::PictureArrived() { show(imageLoading, false); }

// The first result stands: a second call, with the same or the opposite outcome, returns before it
// can count or pay anything.
void RunEffectViewEnemy::StartView(bool gameWin) {
  if (statusRun) return;
  statusRun = true;
  if (NetworkMagnager* manager = NetworkMagnager::Current()) manager->NoteResult(gameWin ? "win" : "lose");
  // The panel shows the result even when the run ended before it was shown.
  gameObject().setActive(true);
  if (gameWin) {
    Animate("TriWin", "TriLose", "TriClose");
    if (textMessage) {
      textMessage->setText("YOU\nWIN");
      textMessage->setColor(colorWin);
    }
    Modules::winNow += 1;
    mesWin = true;
    // Cleared before the bonus is worked out, because PayOnlineWinBonus writes them only when
    // coins are due. Otherwise HideEffect would show an earlier race's title and coins.
    stringTitle.clear();
    bonusCoins = 0;
    PayOnlineWinBonus();
  } else {
    Animate("TriLose", "TriWin", "TriClose");
    if (textMessage) {
      textMessage->setText("YOU\nLOSE");
      textMessage->setColor(colorLose);
    }
    Modules::loseNow += 1;
    // The title and coins need no clearing here, since HideEffect passes an empty title and 0
    // coins after a loss.
    mesWin = false;
  }
  Modules::SaveRaceNow();
  if (Modules::volumeAction > 0) Modules::PlayAudioClipFree(audioEffect, false);
}

// Counts the win first and looks the bonus up by the new total. With totalWin at 99 it becomes 100
// and BonusForWin is asked about win 100; the next call finds 100 and returns without counting or
// saving.
void RunEffectViewEnemy::PayOnlineWinBonus() {
  if (Modules::totalWin >= kCountedWins) return;
  Modules::totalWin += 1;
  const OnlineWinBonus bonus = BonusForWin(Modules::totalWin, Modules::bonusWin);
  if (bonus.coins > 0) {
    bonusCoins = bonus.coins;
    // Handed back to BonusForWin at the next counted win, so it must be stored before the save
    // below.
    Modules::bonusWin = bonus.bonusWin;
    stringTitle = language_labels::TextOf(AllLanguages::playWinXTimes);
    // Only the first '?' gives way to the count, and a text without one stays as it is. "Won ?
    // times" with a count of "5" becomes "Won 5 times".
    if (const auto mark = stringTitle.find('?'); mark != std::string::npos) stringTitle.replace(mark, 1, bonus.count);
  }
  // Runs even when no coins were due, since totalWin has changed either way.
  Modules::SaveBonusWinFirst();
}

void RunEffectViewEnemy::HideEffect() {
  gameObject().setActive(false);
  show(Modules::panelHighScoreNow, true);
  if (PageMainGame* page = PageMainGame::Current()) show(page->containUIPlay, false);
  // A loss stops the run too: one lost with the link could still be running, and a crash's
  // save-me offer must not come up over the result once the race is over.
  if (auto* hero = Modules::mainCharacter ? Modules::mainCharacter->getComponent<HeroController>() : nullptr)
    hero->SetStopGame();
  if (mesWin)
    Modules::ShowMessageWinLose(0, stringTitle, bonusCoins);
  else
    Modules::ShowMessageWinLose(1, "", 0);
  // The old model is replaced before the parent is shown, so the screen does not come up with the
  // previous race's pose.
  ShowResultModel();
  show(Modules::parentResultOnline, true);
  if (eng::GameObject* box = Modules::resultOnlineBox.get()) {
    box->setActive(true);
    if (auto* result = box->getComponent<MessageResultOnline>()) result->ShowMessageBox();
  }
  // Besides letting ResetView work again, this stops the live pictures, because
  // SendViewEnemyNew::ForThisRace tests the same flag.
  Modules::startViewOnline = false;
}

// Keeps at most one posed model. The previous one is destroyed and its reference cleared before
// the early return, so a missing parent, picture or camera leaves no model instead of a stale one.
void RunEffectViewEnemy::ShowResultModel() {
  if (modelResultOnline) eng::World::current().destroy(modelResultOnline.get());
  modelResultOnline = nullptr;
  // The result shows what the studio camera of parentResultOnline's picture sees: its backdrop,
  // coloured for the result, and the hero's pose on its stand.
  eng::GameObject* parent = Modules::parentResultOnline.get();
  const auto* picture = parent ? parent->getComponent<eng::ModelView>() : nullptr;
  eng::GameObject* studio = picture && picture->camera ? &picture->camera->gameObject() : nullptr;
  if (!studio) return;
  if (auto* background = studio->getComponent<ColorBGWinLose>()) background->SetColor(mesWin);
  eng::GameObject* stand = studio->findChild("Stand");
  // Without a child named "Stand" the pose is placed on the studio object itself.
  modelResultOnline = ShowResultPose(stand ? stand : studio, mesWin ? ResultPose::win : ResultPose::lose);
}
