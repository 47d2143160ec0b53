#include "core/dialogs/message_rate.h"

#include "core/dialogs/dialog_open.h"
#include "core/behaviours/language_labels.h"
#include "core/hub/modules.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "localisation/all_languages.h"

ENG_REGISTER(MessageRate) {
  c.field("textTitle", &MessageRate::textTitle)
      .field("textNote", &MessageRate::textNote)
      .field("textButton", &MessageRate::textButton);
  c.method("StartShowMessage", &MessageRate::StartShowMessage)
      .method("ButtonCloseClick", &MessageRate::ButtonCloseClick)
      .method("ButtonRateClick", &MessageRate::ButtonRateClick);
}

void MessageRate::StartShowMessage() {
  AllLanguages::EnsureBuilt();
  using language_labels::FontList;
  language_labels::SetText(textTitle.get(), AllLanguages::menuRate, FontList::A);
  language_labels::SetText(textNote.get(), AllLanguages::menuNoteRate, FontList::B);
  language_labels::SetText(textButton.get(), AllLanguages::menuButtonRate, FontList::A);
}

void MessageRate::onEnable() { backKey_.Shown(); }

void MessageRate::update() {
  if (backKey_.WentDown(gameObject())) ButtonCloseClick();
}

void MessageRate::ButtonCloseClick() {
  dialog_open::Close(&gameObject());
  Modules::PlayAudioClipFree(Modules::audioButton, false);
}

// No store page opens here; the rating itself belongs to the store.
void MessageRate::ButtonRateClick() {
  Modules::clickRate = 1;
  Modules::SaveRateGame();
  ButtonCloseClick();
}
