/*
 * Sets the button's label and gives the button and the back key one shared way out,
 * ButtonOkayClick.
 */
#include "multiplayer/message_result_online.h"

#include "core/behaviours/language_labels.h"
#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"

ENG_REGISTER(MessageResultOnline) {
  c.field("textButOkay", &MessageResultOnline::textButOkay);
  c.method("ShowMessageBox", &MessageResultOnline::ShowMessageBox)
      .method("ButtonOkayClick", &MessageResultOnline::ButtonOkayClick);
}

void MessageResultOnline::onEnable() { backKey_.Shown(); }

void MessageResultOnline::update() {
  if (backKey_.WentDown(gameObject())) ButtonOkayClick();
}

void MessageResultOnline::ShowMessageBox() {
  language_labels::SetText(textButOkay.get(), AllLanguages::playBonusButton, language_labels::FontList::A);
}

void MessageResultOnline::ButtonOkayClick() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  // Banking comes before ResetGame. Without a current page the run is still banked and the box
  // hidden, and only the reset is skipped.
  Modules::BankRun();
  gameObject().setActive(false);
  Modules::autoTapPlay = false;
  if (PageMainGame* page = PageMainGame::Current()) page->ResetGame();
}
