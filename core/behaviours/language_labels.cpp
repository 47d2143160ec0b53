/*
 * Looks up texts and fonts by the current language's index and puts them on labels. They share
 * entryAt(), so an index must mean the same language in the text lists and the font lists.
 */
#include "core/behaviours/language_labels.h"

#include "core/hub/modules.h"

namespace language_labels {
namespace {

const std::string& entryAt(const AllLanguages::Texts& list) {
  // Static because a reference to it is returned; a negative index or a short list ends up here.
  static const std::string none;
  const int i = Modules::indexLanguage;
  return i >= 0 && i < int(list.size()) ? list[std::size_t(i)] : none;
}

}  // namespace

const std::string& FontOf(FontList list) {
  return entryAt(list == FontList::A ? AllLanguages::listFontLangA : AllLanguages::listFontLangB);
}

const std::string& TextOf(const AllLanguages::Texts& texts) { return entryAt(texts); }

void SetFont(eng::Label* label, FontList list) {
  if (label) label->setFont(FontOf(list));
}

void SetText(eng::Label* label, const AllLanguages::Texts& texts, FontList list) {
  if (!label) return;
  label->setFont(FontOf(list));
  label->setText(entryAt(texts));
}

const AllLanguages::Texts* TextsNamed(std::string_view key) { return AllLanguages::TextsNamed(key); }

}  // namespace language_labels
