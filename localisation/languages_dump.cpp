/*
 * Builds a JSON snapshot of every text key as it reads in the current language. The key macros
 * generate the code for each key, so a newly added key appears in the dump without a change here.
 */
#include "localisation/languages_dump.h"

#include "core/behaviours/language_labels.h"
#include "core/hub/modules.h"
#include "localisation/all_languages.h"

eng::Json DumpLanguages() {
  // This comes first because everything below reads the language tables.
  AllLanguages::EnsureBuilt();
  eng::Json texts = eng::Json::object();
#define VELLORAN_DUMP_TEXTS(key) texts[#key] = language_labels::TextOf(AllLanguages::key);
  VELLORAN_TEXT_KEYS(VELLORAN_DUMP_TEXTS)
#undef VELLORAN_DUMP_TEXTS
#define VELLORAN_DUMP_ITEMS(key, count)                                                   \
  for (const AllLanguages::Texts& item : AllLanguages::key) texts[#key].push_back(language_labels::TextOf(item));
  VELLORAN_TEXT_ITEM_KEYS(VELLORAN_DUMP_ITEMS)
#undef VELLORAN_DUMP_ITEMS
  return {{"index", Modules::indexLanguage},
          {"short", language_labels::TextOf(AllLanguages::listLangShort)},
          {"texts", std::move(texts)}};
}
