/*
 * Fills the share offer's texts and, on its button, starts the share through
 * Modules::ClickShareFB() and closes the dialog without waiting for the answer.
 */
#include "bridges/social/message_share_fb.h"

#include "core/hub/modules.h"
#include "engine/scene/class_registry.h"

ENG_REGISTER(MessageShareFB) {
  c.inherits<MessageOffer>()
      .method("StartShowMessage", &MessageShareFB::StartShowMessage)
      .method("ButtonShareClick", &MessageShareFB::ButtonShareClick);
}

void MessageShareFB::StartShowMessage() {
  ShowTexts(AllLanguages::menuShare, AllLanguages::menuNoteShare, AllLanguages::menuButtonShare);
}

void MessageShareFB::ButtonShareClick() {
  Modules::ClickShareFB();
  ButtonCloseClick();
}
