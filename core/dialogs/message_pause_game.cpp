/*
 * Stops the game clock when shown and leaves by one of two ways, each of which sees to the clock.
 * Resume closes the dialog and starts the countdown, or restarts the clock itself if there is
 * none. Home restarts the clock, banks the run and resets the page. The leaving_ flag, cleared on
 * each enable, lets only the first choice act.
 */
#include "core/dialogs/message_pause_game.h"

#include "core/dialogs/dialog_open.h"
#include "core/behaviours/language_labels.h"
#include "core/dialogs/message_time_count.h"
#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "localisation/all_languages.h"

ENG_REGISTER(MessagePauseGame) {
  c.field("countTimeResume", &MessagePauseGame::countTimeResume)
      .field("effectCount", &MessagePauseGame::effectCount)
      .field("butShareVideo", &MessagePauseGame::butShareVideo)
      .field("textSetting", &MessagePauseGame::textSetting)
      .field("textGoHome", &MessagePauseGame::textGoHome)
      .field("textButUpVideo", &MessagePauseGame::textButUpVideo);
  c.method("ShowMessageBox", &MessagePauseGame::ShowMessageBox)
      .method("ButtonCloseClick", &MessagePauseGame::ButtonCloseClick)
      .method("ButtonHomeClick", &MessagePauseGame::ButtonHomeClick)
      .method("UpdateLanguages", &MessagePauseGame::UpdateLanguages);
}

void MessagePauseGame::onEnable() {
  leaving_ = false;
  backKey_.Shown();
}

void MessagePauseGame::update() {
  // The dialog stays active while it animates shut, so the back key has to be ignored during that
  // time.
  if (!leaving_ && backKey_.WentDown(gameObject())) ButtonCloseClick();
}

void MessagePauseGame::ShowMessageBox() {
  Modules::SetStatusButShareVideo(butShareVideo.get());
  UpdateLanguages();
  eng::Time::setTimeScale(0.0f);
}

void MessagePauseGame::UpdateLanguages() {
  AllLanguages::EnsureBuilt();
  using language_labels::FontList;
  language_labels::SetText(textSetting.get(), AllLanguages::playSetting, FontList::A);
  language_labels::SetText(textGoHome.get(), AllLanguages::playGoHome, FontList::A);
  language_labels::SetText(textButUpVideo.get(), AllLanguages::menuUpVideo, FontList::A);
}

void MessagePauseGame::ButtonCloseClick() {
  if (leaving_) return;
  leaving_ = true;
  dialog_open::Close(&gameObject());
  auto* countdown = countTimeResume ? countTimeResume->getComponent<MessageTimeCount>() : nullptr;
  if (countdown) {
    // Activated before StartCount, so its onEnable can put the game guide away. effectTimeShow
    // also has to be set first, because StartCount clones it.
    countTimeResume->setActive(true);
    countdown->effectTimeShow = effectCount;
    countdown->StartCount();
  } else {
    // Without a countdown the run goes on at once rather than staying frozen.
    eng::Time::setTimeScale(1.0f);
  }
  Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessagePauseGame::ButtonHomeClick() {
  if (leaving_) return;
  leaving_ = true;
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  // No countdown runs on this path, so the clock frozen by ShowMessageBox is restarted here;
  // otherwise the menu would inherit a time scale of 0.
  eng::Time::setTimeScale(1.0f);
  // Banked before ResetGame below, so the run's figures are read as they stood when the player
  // left.
  Modules::BankRun();
  gameObject().setActive(false);
  Modules::autoTapPlay = false;
  if (PageMainGame* page = PageMainGame::Current()) page->ResetGame();
}
