/*
 * Turns a tap on a list entry into a "ChangeLanguage" message carrying indexLang; without a target
 * object the tap does nothing.
 */
#include "localisation/button_language.h"

#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"

ENG_REGISTER(ButtonLanguage) {
  c.field("indexLang", &ButtonLanguage::indexLang).field("listLanguageBox", &ButtonLanguage::listLanguageBox);
  c.method("ClickButton", &ButtonLanguage::ClickButton);
}

void ButtonLanguage::ClickButton() {
  if (listLanguageBox) listLanguageBox->sendMessage("ChangeLanguage", indexLang);
}
