/*
 * Hands the resources set on a scene object to the shared holders: language icons and fonts go to
 * AllLanguages in awake, sounds to Modules in start. One sound list drives both the registration
 * and the handing over, so a sound added there is covered by both.
 */
#include "core/list_resources_game.h"

#include "core/language_labels.h"
#include "core/modules.h"
#include "engine/scene/class_registry.h"
#include "localisation/all_languages.h"

// Before the main page wakes (it sets its labels) and starts (it plays the music).
ENG_REGISTER(ListResourcesGame) {
  c.field("listIconLang", &ListResourcesGame::listIconLang)
      .field("listFontLangA", &ListResourcesGame::listFontLangA)
      .field("listFontLangB", &ListResourcesGame::listFontLangB)
      .field("textWaitAMoment", &ListResourcesGame::textWaitAMoment);
#define VELLORAN_REGISTER_SOUND(type, name, init) c.field(#name, &ListResourcesGame::name);
  VELLORAN_MODULES_SOUNDS(VELLORAN_REGISTER_SOUND)
#undef VELLORAN_REGISTER_SOUND
  c.order(-50);
}

void ListResourcesGame::awake() {
  // start reads menuWaitMoment from these texts, so they have to be built by the end of awake.
  AllLanguages::EnsureBuilt();
  AllLanguages::listIconLang = listIconLang;
  AllLanguages::listFontLangA = listFontLangA;
  AllLanguages::listFontLangB = listFontLangB;
}

void ListResourcesGame::start() {
#define VELLORAN_HAND_SOUND(type, name, init) Modules::name = name;
  VELLORAN_MODULES_SOUNDS(VELLORAN_HAND_SOUND)
#undef VELLORAN_HAND_SOUND

  language_labels::SetText(textWaitAMoment.get(), AllLanguages::menuWaitMoment, language_labels::FontList::B);
}
