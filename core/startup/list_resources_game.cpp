#include "core/startup/list_resources_game.h"

#include "core/behaviours/language_labels.h"
#include "core/hub/modules.h"
#include "engine/scene/class_registry.h"
#include "localisation/all_languages.h"

// Before the main page wakes (it sets its labels) and starts (it plays the music).
ENG_REGISTER(ListResourcesGame) {
  c.field("listIconLang", &ListResourcesGame::listIconLang)
      .field("listFontLangA", &ListResourcesGame::listFontLangA)
      .field("listFontLangB", &ListResourcesGame::listFontLangB)
      .field("textWaitAMoment", &ListResourcesGame::textWaitAMoment);
#define VELLORAN_REGISTER_RESOURCE(type, name, init) c.field(#name, &ListResourcesGame::name);
  VELLORAN_MODULES_ICONS(VELLORAN_REGISTER_RESOURCE)
  VELLORAN_MODULES_SOUNDS(VELLORAN_REGISTER_RESOURCE)
#undef VELLORAN_REGISTER_RESOURCE
  c.order(-50);
}

void ListResourcesGame::awake() {
  // The run's panels and boost buttons read the icons as soon as a run starts.
#define VELLORAN_HAND_ICON(type, name, init) Modules::name = name;
  VELLORAN_MODULES_ICONS(VELLORAN_HAND_ICON)
#undef VELLORAN_HAND_ICON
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
