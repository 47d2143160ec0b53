/*
 * Builds the language lists from the content files and answers lookups by short code or key name.
 * One set of key macros is expanded twice here, first to move each list out of the table that was
 * read, then as a chain of name comparisons. The lookups call EnsureBuilt first, which runs Load
 * unless one has already begun. Reading a static list directly does not, so the lists must be
 * built before that.
 */
#include "localisation/all_languages.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/content/content_error.h"
#include "core/hub/modules.h"
#include "localisation/language_files.h"

namespace {

bool gBuilt = false;

// Names and short codes share one index and need languageCount entries each: index 5 is Português
// and PT. The icon and font lists are emptied, so running Load again drops lists set elsewhere.
void fillShape() {
  AllLanguages::gameName = "Velloran";
  AllLanguages::listIconLang.clear();
  AllLanguages::listFontLangA.clear();
  AllLanguages::listFontLangB.clear();
  AllLanguages::listSupport = std::vector<bool>(AllLanguages::languageCount, true);
  AllLanguages::listLanguage = {"English", "Русский", "Français", "Deutsche", "Español", "Português",
                                "عربى",    "日本語",  "한국어",   "中文",     "Tiếng Việt"};
  AllLanguages::listLangShort = {"EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN"};
}

}  // namespace

std::vector<std::string> AllLanguages::Load(const std::filesystem::path& contentDir) {
  // Set before the reading, so a Load that throws still counts as built and EnsureBuilt does not
  // try again.
  gBuilt = true;
  fillShape();
  language_files::Table table = language_files::Empty(languageCount);
  // Even a table without English keeps its lists full, so no lookup reads outside them.
  const auto commit = [&] {
#define VELLORAN_TAKE_TEXTS(key) key = std::move(table.texts.at(#key));
    VELLORAN_TEXT_KEYS(VELLORAN_TAKE_TEXTS)
#undef VELLORAN_TAKE_TEXTS
#define VELLORAN_TAKE_ITEMS(key, count) key = std::move(table.items.at(#key));
    VELLORAN_TEXT_ITEM_KEYS(VELLORAN_TAKE_ITEMS)
#undef VELLORAN_TAKE_ITEMS
  };
  try {
    std::vector<std::string> problems = language_files::Read(
        contentDir / "languages", listLangShort,
        {{"{gameName}", gameName}, {"{coinBonusInvite}", std::to_string(Modules::coinBonusInvite)}}, table);
    commit();
    for (const std::string& problem : problems) eng::log::error("languages: {}", problem);
    return problems;
  } catch (const eng::ContentError&) {
    commit();
    throw;
  }
}

void AllLanguages::EnsureBuilt() {
  if (gBuilt) return;
  try {
    Load(eng::contentRoot());
  } catch (const eng::ContentError& e) {
    eng::log::error("languages: {}", e.what());
  }
}

int AllLanguages::IndexOfShort(const std::string& code) {
  EnsureBuilt();
  const auto it = std::find(listLangShort.begin(), listLangShort.end(), code);
  return it == listLangShort.end() ? -1 : int(it - listLangShort.begin());
}

// Tries the names in list order until one matches exactly, case included.
const AllLanguages::Texts* AllLanguages::TextsNamed(std::string_view key) {
  EnsureBuilt();
#define VELLORAN_MATCH_KEY(name) \
  if (key == #name) return &name;
  VELLORAN_TEXT_KEYS(VELLORAN_MATCH_KEY)
#undef VELLORAN_MATCH_KEY
  return nullptr;
}

const std::vector<AllLanguages::Texts>* AllLanguages::ItemsNamed(std::string_view key) {
  EnsureBuilt();
#define VELLORAN_MATCH_ITEMS(name, count) \
  if (key == #name) return &name;
  VELLORAN_TEXT_ITEM_KEYS(VELLORAN_MATCH_ITEMS)
#undef VELLORAN_MATCH_ITEMS
  return nullptr;
}
