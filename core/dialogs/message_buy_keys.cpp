/*
 * Takes one answer to the offer: apply retries the rebirth, cancel declines, and the back key
 * counts as cancel. Both go through Answer, which hides the dialog and lets only the first press
 * act.
 */
#include "core/dialogs/message_buy_keys.h"

#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"
#include "core/dialogs/run_end_decline.h"
#include "core/hub/save_me_price.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"

ENG_REGISTER(MessageBuyKeys) {
  c.method("StartShowMessage", &MessageBuyKeys::StartShowMessage)
      .method("ButtonApply", &MessageBuyKeys::ButtonApply)
      .method("ButtonCancel", &MessageBuyKeys::ButtonCancel);
}

void MessageBuyKeys::StartShowMessage() {
  if (PageMainGame* page = PageMainGame::Current()) {
    page->UpdateNeedKeys(SaveMePrice());
    page->UpdateKeys();
  }
}

void MessageBuyKeys::onEnable() { backKey_.Shown(); }

void MessageBuyKeys::update() {
  if (backKey_.WentDown(gameObject())) ButtonCancel();
}

bool MessageBuyKeys::Answer() {
  if (!gameObject().activeInHierarchy()) return false;
  gameObject().setActive(false);
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  return true;
}

void MessageBuyKeys::ButtonApply() {
  if (!Answer()) return;
  // HandleReborn returning false means the run was not continued, so a failed retry ends it just
  // as cancel does.
  if (!Modules::HandleReborn()) run_end::Decline();
}

void MessageBuyKeys::ButtonCancel() {
  if (Answer()) run_end::Decline();
}
