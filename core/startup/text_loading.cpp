/*
 * Animates the waiting text with a call that rebooks itself, starting from the word for the
 * current language.
 */
#include "core/startup/text_loading.h"

#include "core/hub/modules.h"
#include "engine/scene/class_registry.h"
#include "localisation/all_languages.h"

ENG_REGISTER(TextLoading) {
  c.field("textLoading", &TextLoading::textLoading)
      .field("originText", &TextLoading::originText)
      .field("numDots", &TextLoading::numDots)
      .method("CallStart", &TextLoading::CallStart)
      .method("UpdateText", &TextLoading::UpdateText);
}

void TextLoading::CallStart() {
  AllLanguages::EnsureBuilt();
  const auto& word = AllLanguages::topLoading;
  // An index outside the table keeps the text already in originText.
  if (Modules::indexLanguage >= 0 && Modules::indexLanguage < int(word.size()))
    originText = word[std::size_t(Modules::indexLanguage)];
  // Drops a pending update, so calling CallStart again doesn't leave two chains running.
  cancelInvoke("UpdateText");
  numDots = 0;
  invoke("UpdateText", 0.25f);
}

void TextLoading::UpdateText() {
  // Counts 1, 2, 3, 0, and round again.
  numDots = numDots + 1 == 4 ? 0 : numDots + 1;
  if (textLoading) textLoading->setText(originText + std::string(std::size_t(numDots), '.'));
  invoke("UpdateText", 1.0f);
}
