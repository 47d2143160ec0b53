#pragma once
// The language table: one list per text key, entry i in language i (Modules::indexLanguage), with
// the languages' names, short codes, support flags, flags and fonts. Built once, at first use.
#include <string>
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

#define VELLORAN_DECLARE_TEXTS(key, english) static inline Texts key;
  VELLORAN_TEXT_KEYS(VELLORAN_DECLARE_TEXTS)
#undef VELLORAN_DECLARE_TEXTS

  // Lists of lists: first by item, then by language (heroInfoHero[hero][indexLanguage]).
  static inline std::vector<Texts> heroInfoHero;
  static inline std::vector<Texts> heroInfoHoverboard;
  static inline std::vector<Texts> shopPackage;
  static inline std::vector<Texts> otherNameItemBonus;
  static inline std::vector<Texts> otherInfoItemBonus;

  // Builds the table the first time; later calls do nothing.
  static void EnsureBuilt();
  // The index of a short code ("EN", "VN") in listLangShort, or -1.
  static int IndexOfShort(const std::string& code);
};
