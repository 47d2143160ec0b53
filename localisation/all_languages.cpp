#include "localisation/all_languages.h"

#include <algorithm>

#include "core/hub/modules.h"

namespace {

bool gBuilt = false;

// Until a language has its own translations, its entries show the English text.
AllLanguages::Texts english(const std::string& text) { return AllLanguages::Texts(AllLanguages::languageCount, text); }

std::vector<AllLanguages::Texts> englishItems(std::initializer_list<const char*> items) {
  std::vector<AllLanguages::Texts> out;
  for (const char* item : items) out.push_back(english(item));
  return out;
}

void fillComposedKeys() {
  const std::string& name = AllLanguages::gameName;
  AllLanguages::notifiTitle = english(name);
  AllLanguages::menuInforDetail = english(name + " is a fun, addicting, endless running game.");
  AllLanguages::menuInforEnd = english("points, in " + name + ", what about you?");
  AllLanguages::menuNoteInvite =
      english("Send out invitations to your friends <color=green>(" + std::to_string(Modules::coinBonusInvite) +
              " coins/ friend)</color>. The more friends you invite, the more coins you will get.");
  // Vietnamese is written without diacritics in these two.
  AllLanguages::menuInforDetail[10] = name + " rat vui. hap dan, mot the loai tro choi chay vo han.";
  AllLanguages::menuInforEnd[10] = "diem, trong tro choi " + name + ", con ban thi sao?";
}

void fillTranslatedRows() {
  AllLanguages::menuOn = {"On", "Вкл", "Allumé", "Ein", "Encendido", "Ligado", "تشغيل", "オン", "켜기", "开", "Bật"};
  AllLanguages::menuOff = {"Off",     "Выкл",      "Éteint", "Aus",  "Apagado", "Desligado",
                           "إيقاف", "オフ", "끄기",  "关", "Tắt"};
  AllLanguages::playWinXTimes = {"WIN ? TIMES",   "ВЫИГРАТЬ ? РАЗ", "GAGNER ? FOIS", "GEWINNE ? MAL",
                                 "GANA ? VECES",  "GANHE ? VEZES",  "الفوز ? مرات", "? 回勝つ",
                                 "? 번 우승", "获胜 ? 时间",  "THẮNG ? LẦN"};
}

}  // namespace

void AllLanguages::EnsureBuilt() {
  if (gBuilt) return;
  gBuilt = true;
  gameName = "Velloran";
  listIconLang.clear();
  listFontLangA.clear();
  listFontLangB.clear();
  listSupport = std::vector<bool>(languageCount, true);
  listLanguage = {"English", "Русский", "Français", "Deutsche", "Español", "Português",
                  "عربى",  "日本語",  "한국어",   "中文",     "Tiếng Việt"};
  listLangShort = {"EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN"};

#define VELLORAN_FILL_TEXTS(key, text) key = english(text);
  VELLORAN_TEXT_KEYS(VELLORAN_FILL_TEXTS)
#undef VELLORAN_FILL_TEXTS
  fillTranslatedRows();
  fillComposedKeys();

  heroInfoHero = englishItems({
      "Name: Max\nMale\nEuropian\n14 years old\nHeight: 145 cm\nWeight: 45 kg\nHobbies: Parkour",
      "Name: Stella\nFemale\nAmerican\n13 years old\nHeight: 140 cm\nWeight: 38 kg\nHobbies: Skateboarding",
      "Name: Tadita\nFemale\nNative American\n15 years old\nHeight: 150 cm\nWeight: 42 kg\nHobbies: Archery",
      "Name: Akio\nMale\nJapanese\n14 years old\nHeight: 148 cm\nWeight: 44 kg\nHobbies: Karate",
      "Name: Runubis\nMale\nEgyptian\nAge unknown\nHeight: 160 cm\nWeight: 50 kg\nHobbies: Guarding tombs",
      "Name: Rock Star\nMale\nBritish\n16 years old\nHeight: 165 cm\nWeight: 55 kg\nHobbies: Guitar",
      "Name: Kiki\nFemale\nBrazilian\n12 years old\nHeight: 135 cm\nWeight: 33 kg\nHobbies: Dancing",
  });
  heroInfoHoverboard = englishItems({
      "Tourister 2000\nLength: 75 cm\nWidth: 24 cm\nWeight: 2.0 kg",
      "Outspace SL\nLength: 78 cm\nWidth: 25 cm\nWeight: 2.2 kg",
      "Splitex G Force\nLength: 80 cm\nWidth: 25 cm\nWeight: 2.4 kg",
      "Speedster\nLength: 76 cm\nWidth: 23 cm\nWeight: 1.9 kg",
      "Impedus Magnus\nLength: 82 cm\nWidth: 26 cm\nWeight: 2.6 kg",
      "Hunny Bunny\nLength: 74 cm\nWidth: 24 cm\nWeight: 2.1 kg",
      "Rock Guitar\nLength: 90 cm\nWidth: 30 cm\nWeight: 3.0 kg",
      "Gold Wings of Horus\nLength: 85 cm\nWidth: 40 cm\nWeight: 2.8 kg",
      "Kareta\nLength: 77 cm\nWidth: 24 cm\nWeight: 2.0 kg",
      "Turbo GX Sport\nLength: 80 cm\nWidth: 26 cm\nWeight: 2.5 kg",
  });
  shopPackage = englishItems({"SMALL PACKAGE", "BIG PACKAGE", "LAVISH PACKAGE"});
  otherNameItemBonus = englishItems({"COIN PACKAGE", "KEY PACKAGE", "HOVERBOARD", "HEADSTART", "SCOREBOOSTER"});
  otherInfoItemBonus = englishItems({"You can use it to shop for items and upgrades.", "Helps you revive when you crash.",
                                     "Double-click to use when you are running.", "Lets you use HOVERBIKE at any time.",
                                     "Boost your score on the go."});
}

int AllLanguages::IndexOfShort(const std::string& code) {
  EnsureBuilt();
  const auto it = std::find(listLangShort.begin(), listLangShort.end(), code);
  return it == listLangShort.end() ? -1 : int(it - listLangShort.begin());
}
