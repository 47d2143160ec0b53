// The glyph atlas: glyphs drawn once and found again, bounded however many sizes texts take.
#include <gtest/gtest.h>

#include "tests/engine/text/text_fixture.h"

namespace eng::testing {
namespace {

// The coverage under a glyph's UV rectangle, and in the pixel ring around it.
struct Coverage {
  // Sums of coverage bytes, 0 to 255 for each pixel, so zero means that nothing at all is drawn
  // there.
  int inside = 0;
  int border = 0;
};
Coverage coverageOf(const LaidGlyph& g) {
  const Image& page = *g.page;
  const int x0 = int(std::lround(g.uvMin.x * float(page.width)));
  const int x1 = int(std::lround(g.uvMax.x * float(page.width)));
  const int top = int(std::lround((1.0f - g.uvMax.y) * float(page.height)));
  const int bottom = int(std::lround((1.0f - g.uvMin.y) * float(page.height)));
  Coverage c;
  // The scan reaches one pixel past the glyph on every side and is clamped to the page, so a glyph
  // at the page's edge simply has no ring there. With x0 = 10 and x1 = 20, columns 9 and 20 belong
  // to the ring.
  for (int y = std::max(0, top - 1); y < std::min(page.height, bottom + 1); ++y) {
    for (int x = std::max(0, x0 - 1); x < std::min(page.width, x1 + 1); ++x) {
      const int value = page.pixels[std::size_t(y) * std::size_t(page.width) + std::size_t(x)];
      const bool in = x >= x0 && x < x1 && y >= top && y < bottom;
      (in ? c.inside : c.border) += value;
    }
  }
  return c;
}

class GlyphAtlasTest : public TextTest {};

TEST_F(GlyphAtlasTest, QuadsMatchTheirPixelsAndTheirUvRectangles) {
  // Eight characters but six quads, because the two spaces draw nothing. Latin, Cyrillic and
  // Chinese are mixed so that glyphs from fallback fonts are checked too.
  const TextLayout layout = lay("Hig\u1ebf \u0416 \u6587", style("NotoSans-Regular", 28));
  ASSERT_EQ(layout.glyphs.size(), 6u);
  for (const LaidGlyph& g : layout.glyphs) {
    ASSERT_NE(g.page, nullptr);
    EXPECT_EQ(g.page->channels, 1);
    // One texel per screen pixel, so glyphs stay sharp.
    EXPECT_NEAR((g.uvMax.x - g.uvMin.x) * float(g.page->width), g.max.x - g.min.x, 1e-3f);
    EXPECT_NEAR((g.uvMax.y - g.uvMin.y) * float(g.page->height), g.max.y - g.min.y, 1e-3f);
    const Coverage c = coverageOf(g);
    EXPECT_GT(c.inside, 0) << "an empty glyph";
    EXPECT_EQ(c.border, 0) << "glyphs must not touch";
  }
}

TEST_F(GlyphAtlasTest, AGlyphIsDrawnOncePerSize) {
  const TextStyle s = style("NotoSans-Regular", 30);
  lay("coins", s);
  const std::size_t glyphs = atlas.glyphCount();
  const std::uint64_t version = atlas.page(0).version;
  // Uses only the letters of "coins" and a space. The space adds an entry to the atlas but no
  // pixels, which is why the page version must not move.
  lay("icons sonic", s);
  EXPECT_EQ(atlas.glyphCount(), glyphs + 1) << "only the space is new";
  EXPECT_EQ(atlas.page(0).version, version);
  // A single pixel more in size needs its own drawings.
  lay("coins", style("NotoSans-Regular", 31));
  EXPECT_GT(atlas.page(0).version, version);
}

TEST(GlyphAtlasBound, ACountUpThroughManySizesStaysWithinItsPages) {
  FontLibrary fonts;
  GlyphAtlas atlas(256, 3);
  TextLayouter layouter(fonts, atlas);
  TextStyle s;
  s.font = &fonts.font("NotoSans-Bold");
  TextLayout layout;
  const std::uint64_t firstGeneration = atlas.generation();
  // A score counting up while its label grows and shrinks, one layout per frame.
  for (int frame = 0; frame < 600; ++frame) {
    // 7 and 150 share no factor, so the size visits every whole value from 12 to 161 before it
    // repeats, four times in 600 frames. Frame 22 gives 12 + 154 % 150 = 16.
    s.size = float(12 + (frame * 7) % 150);
    layouter.layout(fmt::format("{}", 1000 + frame * 37), s, layout);
    EXPECT_LE(atlas.pageCount(), 3u);
    for (const LaidGlyph& g : layout.glyphs) {
      // UV rectangles mean something only within the generation they were made in, so this is
      // asserted before the page is read, and both checks come before endFrame.
      ASSERT_EQ(layout.atlasGeneration, atlas.generation());
      EXPECT_GT(coverageOf(g).inside, 0) << "frame " << frame << " lost a glyph";
    }
    atlas.endFrame();
  }
  EXPECT_GT(atlas.generation(), firstGeneration) << "the atlas never had to start again";
}

TEST(GlyphAtlasBound, ItIsEmptiedBetweenFramesOnceItReachesItsLastPage) {
  FontLibrary fonts;
  GlyphAtlas atlas(128, 2);
  TextLayouter layouter(fonts, atlas);
  TextStyle s;
  s.font = &fonts.font("NotoSans-Regular");
  s.size = 40;
  TextLayout first;
  layouter.layout("ABCD", s, first);
  const std::uint64_t generation = atlas.generation();
  // More letters, one text each, until the reserve page is in use.
  TextLayout more;
  // Stops as soon as the second page is opened. Running out of letters also ends the loop, and the
  // assertion after it then reports that the page was never reached.
  for (char c = 'E'; c <= 'Z' && atlas.pageCount() < 2; ++c) layouter.layout(std::string(1, c), s, more);
  ASSERT_EQ(atlas.pageCount(), 2u);
  // Still this frame: the first text keeps its glyphs.
  EXPECT_EQ(atlas.generation(), generation);
  for (const LaidGlyph& g : first.glyphs) EXPECT_GT(coverageOf(g).inside, 0);
  atlas.endFrame();
  EXPECT_NE(atlas.generation(), generation);
  // From here on the glyphs in first and more no longer describe what the atlas holds; they would
  // have to be laid out again.
  EXPECT_EQ(atlas.glyphCount(), 0u);
}

TEST(GlyphAtlasBound, AGlyphLargerThanAPageIsSkippedNotAStartAgain) {
  FontLibrary fonts;
  GlyphAtlas atlas(64, 2);
  TextLayouter layouter(fonts, atlas);
  TextStyle s;
  s.font = &fonts.font("NotoSans-Regular");
  s.size = 200;
  TextLayout layout;
  ::testing::internal::CaptureStderr();
  layouter.layout("WW", s, layout);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(layout.glyphs.empty());
  // The advance still counts although no quad is made, so the text around a skipped glyph keeps
  // its place.
  EXPECT_GT(layout.size.x, 100.0f) << "it still takes its room";
  EXPECT_NE(log.find("larger than a glyph atlas page"), std::string::npos) << log;
  atlas.endFrame();
  // Emptying the atlas cannot make room for a glyph larger than a page, so skipping one must not
  // cause a new start; otherwise such a text would empty the atlas frame after frame.
  EXPECT_EQ(atlas.generation(), layout.atlasGeneration);
}

}  // namespace
}  // namespace eng::testing
