/*
 * Fills the three labels of an offer dialog and closes it from the button or the back key. Derived
 * dialogs choose the texts and call ShowTexts; closing works the same for them all.
 */
#include "core/dialogs/message_offer.h"

#include "core/behaviours/language_labels.h"
#include "core/dialogs/dialog_open.h"
#include "core/hub/modules.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"

ENG_REGISTER(MessageOffer) {
  c.field("textTitle", &MessageOffer::textTitle)
      .field("textNote", &MessageOffer::textNote)
      .field("textButton", &MessageOffer::textButton);
  c.method("ButtonCloseClick", &MessageOffer::ButtonCloseClick);
}

void MessageOffer::ShowTexts(const AllLanguages::Texts& title, const AllLanguages::Texts& note,
                             const AllLanguages::Texts& button) {
  // Must come before the texts are read. The parameters are references bound to the tables before
  // this call, so they see what it builds; parameters taken by value would have been copied too
  // early.
  AllLanguages::EnsureBuilt();
  using language_labels::FontList;
  language_labels::SetText(textTitle.get(), title, FontList::A);
  language_labels::SetText(textNote.get(), note, FontList::B);
  language_labels::SetText(textButton.get(), button, FontList::A);
}

void MessageOffer::onEnable() { backKey_.Shown(); }

void MessageOffer::update() {
  if (backKey_.WentDown(gameObject())) ButtonCloseClick();
}

void MessageOffer::ButtonCloseClick() {
  dialog_open::Close(&gameObject());
  Modules::PlayAudioClipFree(Modules::audioButton, false);
}
