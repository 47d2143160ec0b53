#pragma once
// The language table: one list per text key, entry i in language i (Modules::indexLanguage), with
// the languages' names, short codes, support flags, flags and fonts. The entries are authored in
// content/languages/XX.json, one file per language by its short code; the table is built from them
// once.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "localisation/all_languages_keys.h"

class AllLanguages {
 public:
  using Texts = std::vector<std::string>;
  static constexpr int languageCount = 11;

  static inline std::string gameName;
  static inline std::vector<bool> listSupport;
  static inline Texts listLanguage;
  static inline Texts listLangShort;
  // Per-language resources; the start-up resources holder replaces these with its own lists.
  static inline Texts listIconLang;
  static inline Texts listFontLangA;
  static inline Texts listFontLangB;

#define VELLORAN_DECLARE_TEXTS(key) static inline Texts key;
  VELLORAN_TEXT_KEYS(VELLORAN_DECLARE_TEXTS)
#undef VELLORAN_DECLARE_TEXTS

  // Lists of lists: first by item, then by language (heroInfoHero[hero][indexLanguage]).
#define VELLORAN_DECLARE_ITEMS(key, count) static inline std::vector<Texts> key;
  VELLORAN_TEXT_ITEM_KEYS(VELLORAN_DECLARE_ITEMS)
#undef VELLORAN_DECLARE_ITEMS

  // Builds the table from contentDir/languages. A fault in another language's file is logged,
  // naming the file and the key, and returned; that entry shows the English text. A missing or
  // broken EN.json throws eng::ContentError naming it. Either way every list has an entry per
  // language, so a lookup never leaves it.
  static std::vector<std::string> Load(const std::filesystem::path& contentDir);
  // Builds the table from the running game's content the first time; later calls do nothing.
  static void EnsureBuilt();
  // The index of a short code ("EN", "VN") in listLangShort, or -1.
  static int IndexOfShort(const std::string& code);
  // The texts of a key given by its name ("menuSetting"); null for an unknown key.
  static const Texts* TextsNamed(std::string_view key);
  static const std::vector<Texts>* ItemsNamed(std::string_view key);
};
