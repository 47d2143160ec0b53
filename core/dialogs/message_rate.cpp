#include "core/dialogs/message_rate.h"

#include "core/hub/modules.h"
#include "engine/scene/class_registry.h"

ENG_REGISTER(MessageRate) {
  c.inherits<MessageOffer>()
      .method("StartShowMessage", &MessageRate::StartShowMessage)
      .method("ButtonRateClick", &MessageRate::ButtonRateClick);
}

void MessageRate::StartShowMessage() { ShowTexts(AllLanguages::menuRate, AllLanguages::menuNoteRate, AllLanguages::menuButtonRate); }

// No store page opens here; the rating itself belongs to the store.
void MessageRate::ButtonRateClick() {
  Modules::clickRate = 1;
  Modules::SaveRateGame();
  ButtonCloseClick();
}
