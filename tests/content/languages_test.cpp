// The language table as shipped and as it copes with broken files: the shipped files hold every
// key in every language, the rows written for all languages are exact, and a broken file shows
// English where it is broken, naming the file and the key, while a broken English file stops the
// game's start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/content_error.h"
#include "localisation/all_languages.h"
#include "tests/support/test_app.h"

namespace {

namespace fs = std::filesystem;
using Texts = AllLanguages::Texts;

// An absent file gives an empty string rather than an error, so a search in a log that was never
// written finds nothing and fails the check that asked for it.
std::string readFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A languages folder of the shipped English and the given other files.
fs::path languagesWith(const std::vector<std::pair<std::string, std::string>>& files) {
  // Only EN.json and the files passed in exist here, so every other language counts as missing
  // when this folder is loaded. A passed EN.json would overwrite the shipped copy. Each output
  // stream is a temporary that closes at the end of its statement, so the texts are on disk before
  // the caller loads them.
  const fs::path dir = eng::testing::freshTempDir("languages");
  fs::create_directories(dir / "languages");
  fs::copy_file(fs::path(VELLORAN_CONTENT_DIR) / "languages" / "EN.json", dir / "languages" / "EN.json");
  for (const auto& [name, text] : files) std::ofstream(dir / "languages" / name) << text;
  return dir;
}

// File and key must appear in the same problem line. The key is sought with a slash before it, and
// an empty key leaves just that slash, which "languages/FR.json" already contains, so "" asks
// about the file alone. A key also matches as the beginning of a longer one.
bool mentions(const std::vector<std::string>& problems, const std::string& file, const std::string& key) {
  for (const std::string& p : problems)
    if (p.find(file) != std::string::npos && p.find("/" + key) != std::string::npos) return true;
  return false;
}

TEST(Languages, TheShippedTableHasEveryKeyInEveryLanguage) {
  const std::vector<std::string> problems = AllLanguages::Load(VELLORAN_CONTENT_DIR);
  for (const std::string& p : problems) ADD_FAILURE() << p;
  const auto check = [](std::string_view key, const Texts& texts) {
    // A fatal assertion inside a lambda leaves only the lambda: a row of the wrong size skips its
    // own loop, which could otherwise index past the language names, and the remaining keys are
    // still checked.
    ASSERT_EQ(texts.size(), std::size_t(AllLanguages::languageCount)) << key;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_FALSE(texts[i].empty()) << key << " in " << AllLanguages::listLangShort[i];
      EXPECT_EQ(texts[i].find('{'), std::string::npos) << key << " in " << AllLanguages::listLangShort[i];
    }
  };
#define VELLORAN_CHECK_TEXTS(key) check(#key, AllLanguages::key);
  // The key list applies the macro to each of its entries, so a key added to that list is checked
  // here without an edit to this test.
  VELLORAN_TEXT_KEYS(VELLORAN_CHECK_TEXTS)
#undef VELLORAN_CHECK_TEXTS
#define VELLORAN_CHECK_ITEMS(key, count)                            \
  ASSERT_EQ(AllLanguages::key.size(), std::size_t(count)) << #key; \
  for (const Texts& item : AllLanguages::key) check(#key, item);
  VELLORAN_TEXT_ITEM_KEYS(VELLORAN_CHECK_ITEMS)
#undef VELLORAN_CHECK_ITEMS
}

TEST(Languages, TheRowsGivenForAllLanguagesAreExact) {
  AllLanguages::Load(VELLORAN_CONTENT_DIR);
  // Comparing whole rows also compares their length, so a twelfth language fails these checks
  // until its text is added to them.
  EXPECT_EQ(AllLanguages::notifiTitle, Texts(11, "Velloran"));
  EXPECT_EQ(AllLanguages::menuOn,
            (Texts{"On", "Вкл", "Allumé", "Ein", "Encendido", "Ligado", "تشغيل", "オン", "켜기", "开", "Bật"}));
  EXPECT_EQ(AllLanguages::menuOff, (Texts{"Off", "Выкл", "Éteint", "Aus", "Apagado", "Desligado", "إيقاف", "オフ",
                                          "끄기", "关", "Tắt"}));
  // The question mark's place differs by language: it comes first in Japanese and Korean and
  // between the words in the others.
  EXPECT_EQ(AllLanguages::playWinXTimes,
            (Texts{"WIN ? TIMES", "ВЫИГРАТЬ ? РАЗ", "GAGNER ? FOIS", "GEWINNE ? MAL", "GANA ? VECES", "GANHE ? VEZES",
                   "الفوز ? مرات", "? 回勝つ", "? 번 우승", "获胜 ? 时间", "THẮNG ? LẦN"}));
  // Index 10 is the last of the eleven columns, Vietnamese, as the end of the menuOn row above
  // shows; index 0 is English.
  EXPECT_EQ(AllLanguages::menuInforDetail[10], "Velloran rat vui. hap dan, mot the loai tro choi chay vo han.");
  EXPECT_EQ(AllLanguages::menuInforEnd[10], "diem, trong tro choi Velloran, con ban thi sao?");
  EXPECT_EQ(AllLanguages::menuInforDetail[0], "Velloran is a fun, addicting, endless running game.");
  EXPECT_EQ(AllLanguages::menuInforEnd[0], "points, in Velloran, what about you?");
  EXPECT_EQ(AllLanguages::menuNoteInvite[0],
            "Send out invitations to your friends <color=green>(300 coins/ friend)</color>. The more friends you "
            "invite, the more coins you will get.");
  EXPECT_EQ(AllLanguages::menuCompititor[0], "COMPETITOR\n(Need to reset)");
  EXPECT_EQ(AllLanguages::playBonusContent[0],
            "You get <color=orange>5000</color> coins and unlock the <color=green>Outspace SL</color> for the first "
            "time play.");
  // Lists of items are indexed by item first and by language second.
  EXPECT_EQ(AllLanguages::heroInfoHoverboard[0][0], "Tourister 2000\nLength: 75 cm\nWidth: 24 cm\nWeight: 2.0 kg");
  // Every language's invitation names the bonus.
  for (const std::string& note : AllLanguages::menuNoteInvite) EXPECT_NE(note.find("300"), std::string::npos) << note;
}

TEST(Languages, ABrokenEntryIsNamedAndShowsEnglish) {
  // The doubled comma makes FR.json unparsable. DE.json parses but holds an empty text, a list of
  // the wrong length, an unknown key and a number in place of a text, and it lacks menuSetting
  // altogether.
  const fs::path dir = languagesWith({
      {"FR.json", "{\"menuOn\": \"Allumé\",,}"},
      {"DE.json",
       "{\"menuOn\": \"Ein\", \"menuOff\": \"\", \"shopPackage\": [\"A\", \"B\"], \"menuBogus\": \"x\","
       " \"menuTapToPlay\": 3}"},
  });
  const std::vector<std::string> problems = AllLanguages::Load(dir);
  // A file that does not parse, or is missing, is one line and all English.
  EXPECT_TRUE(mentions(problems, "languages/FR.json", "")) << ::testing::PrintToString(problems);
  // Column 2 is French. Its "Allumé" stands before the syntax error, yet nothing from an
  // unparsable file is used.
  EXPECT_EQ(AllLanguages::menuOn[2], "On");
  EXPECT_TRUE(mentions(problems, "languages/RU.json", ""));
  EXPECT_EQ(AllLanguages::menuOn[1], "On");
  // Within a file each bad key is named and falls back alone.
  EXPECT_EQ(AllLanguages::menuOn[3], "Ein");
  for (const char* key : {"menuOff", "shopPackage", "menuBogus", "menuTapToPlay", "menuSetting"})
    EXPECT_TRUE(mentions(problems, "languages/DE.json", key)) << key;
  EXPECT_EQ(AllLanguages::menuOff[3], "Off");
  // A bad list falls back as a whole: the file does give "B" for this second package, but German
  // shows the English name.
  EXPECT_EQ(AllLanguages::shopPackage[1][3], "BIG PACKAGE");
  EXPECT_EQ(AllLanguages::menuTapToPlay[3], AllLanguages::menuTapToPlay[0]);
  // The table is static and outlives the test, so the shipped texts are put back for whatever runs
  // next in this process.
  AllLanguages::Load(VELLORAN_CONTENT_DIR);
}

TEST(Languages, AMissingOrBrokenEnglishStopsTheStartNamingIt) {
  struct Case {
    const char* what;
    const char* english;  // null: no file
  };
  for (const Case c : {Case{"missing", nullptr}, Case{"not JSON", "{"}, Case{"a key short", "{\"menuOn\": \"On\"}"}}) {
    const fs::path dir = eng::testing::freshTempDir("english");
    // The whole content is copied because the game itself is started on it below; the English file
    // is then the one thing wrong with it.
    fs::copy(VELLORAN_CONTENT_DIR, dir / "content", fs::copy_options::recursive);
    // Opening the stream truncates the copied file, so the short text replaces the shipped one
    // entirely.
    if (c.english)
      std::ofstream(dir / "content" / "languages" / "EN.json") << c.english;
    else
      fs::remove(dir / "content" / "languages" / "EN.json");
    EXPECT_THROW(AllLanguages::Load(dir / "content"), eng::ContentError) << c.what;
    // The table stays in range even so.
    EXPECT_EQ(AllLanguages::menuSetting.size(), std::size_t(AllLanguages::languageCount));

    // With a script of two frames, a game that starts in spite of the broken file ends by itself
    // with status 0 and fails the check below, instead of running on.
    std::ofstream(dir / "run.script") << "frames 2\n";
    // The paths are in single quotes so that the shell keeps any blanks in them, and the error
    // stream goes to log.txt, where the file's name is looked for.
    const std::string command = std::string("'") + VELLORAN_GAME + "' --headless --content-dir '" +
                                (dir / "content").string() + "' --data-dir '" + (dir / "data").string() +
                                "' --script '" + (dir / "run.script").string() + "' 2> '" +
                                (dir / "log.txt").string() + "'";
    EXPECT_NE(std::system(command.c_str()), 0) << c.what;
    EXPECT_NE(readFile(dir / "log.txt").find("languages/EN.json"), std::string::npos) << c.what;
  }
  AllLanguages::Load(VELLORAN_CONTENT_DIR);
}

}  // namespace
