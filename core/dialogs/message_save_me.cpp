/*
 * Runs a timed offer to continue the run, counted in fixed steps. StartShowMessage fills the
 * labels and arms the offer, and fixedUpdate empties the ring and gives up at the end. The save
 * button tries HandleReborn and opens the buy-keys dialog if that fails. The mesShow flag guards
 * all these paths, so an offer has one outcome.
 */
#include "core/dialogs/message_save_me.h"

#include <string>

#include "core/dialogs/dialog_open.h"
#include "core/behaviours/language_labels.h"
#include "core/dialogs/message_buy_keys.h"
#include "core/hub/modules.h"
#include "core/dialogs/run_end_decline.h"
#include "core/hub/save_me_price.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "localisation/all_languages.h"

ENG_REGISTER(MessageSaveMe) {
  c.field("iconCooldown", &MessageSaveMe::iconCooldown)
      .field("textKey", &MessageSaveMe::textKey)
      .field("totalTextKey", &MessageSaveMe::totalTextKey)
      .field("timeCooldown", &MessageSaveMe::timeCooldown)
      .field("mesShow", &MessageSaveMe::mesShow)
      .field("totalTime", &MessageSaveMe::totalTime)
      .field("tunTime", &MessageSaveMe::tunTime)
      .field("butShareVideo", &MessageSaveMe::butShareVideo)
      .field("textSaveMe", &MessageSaveMe::textSaveMe)
      .field("textButUpVideo", &MessageSaveMe::textButUpVideo);
  c.method("StartShowMessage", &MessageSaveMe::StartShowMessage)
      .method("ButtonSaveMeClick", &MessageSaveMe::ButtonSaveMeClick)
      .method("PanelOutsideClick", &MessageSaveMe::PanelOutsideClick);
}

void MessageSaveMe::StartShowMessage() {
  Modules::SetStatusButShareVideo(butShareVideo.get());
  AllLanguages::EnsureBuilt();
  using language_labels::FontList;
  language_labels::SetText(textSaveMe.get(), AllLanguages::playSaveMe, FontList::A);
  language_labels::SetText(textButUpVideo.get(), AllLanguages::menuUpVideo, FontList::A);
  if (totalTextKey) totalTextKey->setText(std::to_string(Modules::totalKey));
  if (textKey) textKey->setText(std::to_string(SaveMePrice()));
  if (iconCooldown) iconCooldown->setFillAmount(1.0f);
  // Converts seconds to fixed steps, the unit fixedUpdate counts in.
  totalTime = Modules::SecondsToTimePerFrame(timeCooldown);
  tunTime = 0;
  // Armed last, once the counters are reset, so fixedUpdate works from fresh values.
  mesShow = true;
}

void MessageSaveMe::fixedUpdate() {
  if (!mesShow) return;
  // A total of 0 goes straight to GiveUp, so the division below never meets a zero.
  if (tunTime < totalTime) {
    tunTime += 1;
    // With 150 steps in total, step 30 leaves the ring at 1 - 30/150 = 0.8. Step 150 empties it,
    // and the fixed step after that gives up.
    if (iconCooldown) iconCooldown->setFillAmount(1.0f - float(tunTime) / float(totalTime));
    return;
  }
  GiveUp();
}

void MessageSaveMe::onEnable() { backKey_.Shown(); }

void MessageSaveMe::update() {
  if (backKey_.WentDown(gameObject())) PanelOutsideClick();
}

// Only while the offer stands: a tap after it ran out, or a second one in the same frame, finds
// it gone, so the run ends once and keys are paid once.
void MessageSaveMe::PanelOutsideClick() {
  if (mesShow) GiveUp();
}

void MessageSaveMe::GiveUp() {
  // Cleared first, so a further tap or fixed step finds no offer to give up.
  mesShow = false;
  run_end::Decline();
  gameObject().setActive(false);
}

void MessageSaveMe::ButtonSaveMeClick() {
  // The second test covers the gap between the ring running empty and the fixed step that gives
  // up: a press there is too late.
  if (!mesShow || tunTime >= totalTime) return;
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  // On failure the run is not declined here; that decision passes to the buy-keys dialog, whose
  // numbers are filled in right after it opens.
  if (!Modules::HandleReborn()) {
    eng::GameObject* buyKeys = Modules::mesNotEnoughKey.get();
    dialog_open::Open(buyKeys);
    if (auto* dialog = buyKeys ? buyKeys->getComponent<MessageBuyKeys>() : nullptr) dialog->StartShowMessage();
  }
  dialog_open::Close(&gameObject());
  tunTime = 0;
  // The dialog may stay active for its closing animation. With the offer withdrawn, fixedUpdate
  // can't run the countdown out and decline a run that was just continued.
  mesShow = false;
}
