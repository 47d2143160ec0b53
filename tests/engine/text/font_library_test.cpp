// Fonts by name: the built-in table, the content's table, and what happens when a font is missing.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/content_error.h"
#include "engine/text/font_face.h"
#include "tests/engine/text/text_fixture.h"
#include "tests/support/test_app.h"

namespace eng::testing {
namespace {

// Counts matches so that the tests can tell a problem logged once from one logged at every use.
std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  // The search resumes one character after each match, so overlapping matches count too: "aa"
  // occurs twice in "aaa".
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class FontLibraryTest : public TextTest {};

TEST_F(FontLibraryTest, AnUnknownNameGetsTheDefaultFontAndIsLoggedOnce) {
  ::testing::internal::CaptureStderr();
  const Font& first = fonts.font("Comic Runner");
  const Font& second = fonts.font("Comic Runner");
  const std::string log = ::testing::internal::GetCapturedStderr();
  // Addresses are compared, not names: an unknown name gives the default Font object itself and
  // not a copy.
  EXPECT_EQ(&first, &fonts.defaultFont());
  EXPECT_EQ(&second, &first);
  EXPECT_EQ(occurrences(log, "Comic Runner"), 1u) << log;
  EXPECT_FALSE(lay("Still drawn", style("Comic Runner", 20)).glyphs.empty());
}

TEST_F(FontLibraryTest, AMissingFileIsNamedOnceAndTheChainDrawsInstead) {
  const std::filesystem::path folder = freshTempDir("fonts");
  const std::filesystem::path garbage = folder / "Garbage.ttf";
  const std::filesystem::path missing = folder / "missing" / "Headline.ttf";
  std::ofstream(garbage) << "this is not a font";
  FontTable table;
  // The three entries fail in different ways: a file that is not there, a real collection without
  // the named family, and a file that is no font. Only the first names a fallback of its own.
  table.fonts.push_back({"Headline", missing, "", {"NotoSans-Bold"}});
  table.fonts.push_back({"WrongFace", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "Noto Sans CJK XX", {}});
  table.fonts.push_back({"Garbage", garbage, "", {}});
  fonts.addTable(table);

  ::testing::internal::CaptureStderr();
  const TextLayout first = lay("Headline", style("Headline", 30));
  // The same text again, so a failed load that was not remembered would put a second line in the
  // log.
  const TextLayout again = lay("Headline", style("Headline", 30));
  const TextLayout wrongFace = lay("\u65e5\u672c", style("WrongFace", 30));
  const TextLayout fromGarbage = lay("Hi", style("Garbage", 30));
  const std::string log = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(occurrences(log, missing.string()), 1u) << log;
  // One glyph for each of the eight letters, so nothing was dropped when the fallback took over.
  EXPECT_EQ(first.glyphs.size(), 8u);
  EXPECT_EQ(first.missingGlyphs, 0);
  EXPECT_EQ(again.glyphs.size(), 8u);
  // Drawn by its fallback, Noto Sans Bold, exactly as that font would.
  const TextLayout bold = lay("Headline", style("NotoSans-Bold", 30));
  EXPECT_EQ(first.size, bold.size);

  EXPECT_EQ(occurrences(log, "Noto Sans CJK XX"), 1u) << log;
  EXPECT_NE(log.find("Noto Sans CJK JP"), std::string::npos) << "the log lists the families there are: " << log;
  // This entry has an empty chain of its own, so the kanji come from the fallbacks shared by all
  // fonts.
  EXPECT_EQ(wrongFace.missingGlyphs, 0);

  EXPECT_EQ(occurrences(log, garbage.string()), 1u) << log;
  EXPECT_EQ(fromGarbage.glyphs.size(), 2u);
}

TEST_F(FontLibraryTest, AFontWithNoFaceAtAllDrawsNothingAndSaysSo) {
  FontTable table;
  table.fonts.push_back({"Ghost", freshTempDir("fonts") / "missing" / "Ghost.ttf", "", {}});
  // The shared fallbacks point at the broken font too, which leaves no face anywhere to draw with.
  table.fallbacks = {"Ghost"};
  fonts.addTable(table);
  ::testing::internal::CaptureStderr();
  const TextLayout layout = lay("Boo", style("Ghost", 30, {100, 40}));
  const glm::vec2 size = layouter.measure("Boo", style("Ghost", 30));
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(layout.glyphs.empty());
  EXPECT_EQ(layout.lineCount, 0);
  // Measuring must cope with the lack of a face as well, and gives zero on both axes.
  EXPECT_EQ(size, glm::vec2(0));
  // One line for the layout and the measuring together.
  EXPECT_EQ(occurrences(log, "no face of the font \"Ghost\""), 1u) << log;
}

TEST_F(FontLibraryTest, RedefiningAFontKeepsItsHandle) {
  // Held across the change on purpose: styles keep a pointer to a Font, so replacing the object
  // would leave them dangling.
  const Font& body = fonts.font("NotoSans-Regular");
  const float regular = layouter.measure("Weight", style("NotoSans-Regular", 30)).x;
  FontTable table;
  table.fonts.push_back({"NotoSans-Regular", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", "", {}});
  fonts.addTable(table);
  EXPECT_EQ(&fonts.font("NotoSans-Regular"), &body);
  TextStyle s = style("NotoSans-Regular", 30);
  // The same name now measures at the bold face's width, which also shows that the earlier result
  // is not reused.
  EXPECT_NE(layouter.measure("Weight", s).x, regular);
}

TEST_F(FontLibraryTest, TheContentTableAddsFontsAndResolvesItsFilesUnderTheContentFolder) {
  const std::filesystem::path content = VELLORAN_TEXT_FIXTURES "/fonts-table";
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(fonts.loadContentTable(content));
  // Mixes Latin letters with a kanji, so one line exercises two steps of the fallback chain.
  const TextLayout bundled = lay("Go \u65e5", style("Bundled", 30));
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(fonts.defaultFont().name(), "Body");
  EXPECT_TRUE(fonts.has("Title"));
  EXPECT_TRUE(fonts.has("NotoSans-Regular")) << "the built-in fonts stay";
  // The relative name in the table was joined to the content folder, and the missing file is
  // reported by that full path.
  EXPECT_EQ(occurrences(log, (content / "fonts/Bundled.ttf").string()), 1u) << log;
  // Bundled falls back to Title, whose own fallback draws the kanji in bold.
  EXPECT_EQ(bundled.missingGlyphs, 0);
  EXPECT_EQ(bundled.size, lay("Go \u65e5", style("Title", 30)).size);
}

TEST_F(FontLibraryTest, ABrokenContentTableIsReportedWithItsPlaceAndChangesNothing) {
  const std::filesystem::path content = VELLORAN_TEXT_FIXTURES "/fonts-broken";
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(fonts.loadContentTable(content));
  const std::string log = ::testing::internal::GetCapturedStderr();
  // The message gives the file, then the path to the bad value inside it. The final 1 is the
  // second entry of the list, counted from 0.
  EXPECT_NE(log.find("fonts.json: /fonts/Title/fallbacks/1: expected a text"), std::string::npos) << log;
  // Nothing from a faulty table is kept, not even the entry's name.
  EXPECT_FALSE(fonts.has("Title"));
  // False is kept for a table that is there but faulty.
  EXPECT_TRUE(fonts.loadContentTable(VELLORAN_TEXT_FIXTURES "/no-such-folder")) << "no table is no error";
}

TEST(FontTableFile, NamesWhatIsWrongAndWhere) {
  // `path` runs from the root of the document with a slash before each step, so an empty one means
  // the root itself.
  const struct {
    const char* json;
    const char* path;
    const char* problem;
  } cases[] = {
      {R"([])", "", "expected an object"},
      {R"({"font": {}})", "/font", "an unknown member"},
      {R"({"fonts": []})", "/fonts", "expected an object"},
      {R"({"fonts": {"A": {}}})", "/fonts/A", "expected a \"file\" member"},
      {R"({"fonts": {"A": {"file": ""}}})", "/fonts/A/file", "a font file name"},
      {R"({"fonts": {"A": {"file": "a.ttf", "family": 3}}})", "/fonts/A/family", "expected a text"},
      {R"({"fonts": {"A": {"file": "a.ttf", "fallbacks": "B"}}})", "/fonts/A/fallbacks", "a list of font names"},
      {R"({"fonts": {"A": {"file": "a.ttf", "size": 3}}})", "/fonts/A/size", "an unknown member"},
      {R"({"default": 1})", "/default", "expected a text"},
  };
  for (const auto& c : cases) {
    try {
      readFontTable(Json::parse(c.json), "fonts.json", "/content");
      // Reached only if nothing was thrown, since otherwise control goes straight to the catch.
      ADD_FAILURE() << c.json << " was accepted";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.jsonPath(), c.path) << c.json;
      EXPECT_NE(e.problem().find(c.problem), std::string::npos) << c.json << ": " << e.what();
    }
  }
  // A relative file is joined to the folder given last, so "fonts/a.ttf" becomes
  // "/content/fonts/a.ttf", while an absolute one stays as written.
  const FontTable table = readFontTable(Json::parse(R"({"fonts": {"A": {"file": "fonts/a.ttf"}, "B": {"file": "/abs/b.ttf"}}})"),
                                        "fonts.json", "/content");
  ASSERT_EQ(table.fonts.size(), 2u);
  EXPECT_EQ(table.fonts[0].file, "/content/fonts/a.ttf");
  EXPECT_EQ(table.fonts[1].file, "/abs/b.ttf");
}

TEST_F(FontLibraryTest, ATableNamingUnknownFontsOrNotJsonIsRefused) {
  // The first three are valid JSON of the right shape and fail only because a name matches no
  // known font. In the second, entry 0 passes as a built-in font although the table does not
  // define it, so the error names entry 1.
  const struct {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"default": "Nobody"})", "/default: a font name of the table, not \"Nobody\""},
      {R"({"fallbacks": ["NotoSans-Regular", "Nobody"]})", "/fallbacks/1: a font name"},
      {R"({"fonts": {"A": {"file": "a.ttf", "fallbacks": ["Nobody"]}}})", "/fonts/A/fallbacks/0: a font name"},
      {R"({"fonts": {)", "not valid JSON"},
  };
  for (const auto& c : cases) {
    // Each case gets its own folder, with the table at the place loadContentTable reads it from.
    const std::filesystem::path content = freshTempDir("fonts");
    std::filesystem::create_directories(content / "fonts");
    std::ofstream(content / "fonts" / "fonts.json") << c.json;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(fonts.loadContentTable(content)) << c.json;
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(c.message), std::string::npos) << log;
    // The third case does define "A", but its bad fallback refuses the whole table.
    EXPECT_FALSE(fonts.has("A"));
  }
  // Checked after all four refusals: the first table tried to change the default and must not have
  // done so.
  EXPECT_EQ(fonts.defaultFont().name(), "NotoSans-Regular");
}

}  // namespace
}  // namespace eng::testing
