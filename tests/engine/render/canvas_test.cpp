// The interface pass: quads from overlay drawers in screen pixels, batched by texture, clipped,
// blended, with pictures uploaded again when they change.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/render_stats.h"
#include "offscreen_app.h"

namespace eng::testing {
namespace {

// Draws quads through a real 64 x 48 offscreen app and checks the pixels and the render counters
// that come out. SetUp registers one overlay drawer that hands `quads` to the canvas when a frame
// is drawn, so a test fills `quads`, calls frames(), then reads screen() and renderStats(). Pixels
// are counted from the bottom left. The pictures are members because quads only point at them, so
// they have to be there while a frame draws.
class CanvasPass : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    app = OffscreenApp::start({64, 48}, why);
    // A skip in SetUp returns from here and keeps the test body from running, so no test meets a
    // null app.
    SKIP_WITHOUT_DRAWING(app, why);
    // The drawer reads `quads` through `this` at draw time, so what a test puts in after SetUp is
    // still drawn.
    addOverlayDrawer([this](Canvas& c) {
      for (const CanvasQuad& q : quads) c.add(q);
    });
    picture.resize(2, 2, 4);
    picture.pixels = {255, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255};
    // The bytes were written straight into the vector, so touch() has to say that the picture
    // changed.
    picture.touch();
    coverage.resize(2, 1, 1);
    coverage.pixels = {255, 0};
    coverage.touch();
  }
  std::unique_ptr<OffscreenApp> app;
  std::vector<CanvasQuad> quads;
  // 2 x 2 RGBA: the top row red, the bottom row green.
  Image picture;
  // 2 x 1 coverage: the left texel covered, the right one not.
  Image coverage;
};

TEST_F(CanvasPass, QuadFillsTheLeftHalfInScreenPixels) {
  CanvasQuad q;
  q.min = {0, 0};
  q.max = {32, 48};
  q.color = {1, 0, 0, 1};
  quads = {q};
  app->frames();
  const Image s = app->screen();
  // Pixels 31 and 32 lie on either side of the edge at x = 32. Tolerance 0 shows that the edge
  // falls between them with nothing blended across.
  EXPECT_TRUE(looksLike(pixelAt(s, 31, 24), {255, 0, 0}, 0));
  EXPECT_TRUE(looksLike(pixelAt(s, 32, 24), {0, 0, 0}, 0));
  EXPECT_EQ(renderStats().canvasQuads, 1);
}

TEST_F(CanvasPass, ClipRectangleCutsAndLaterQuadsDrawOverEarlierOnes) {
  CanvasQuad under;
  under.min = {0, 0};
  under.max = {64, 48};
  under.color = {0, 0, 1, 1};
  // Copied with the full-screen rectangle, so only the clip can cut this quad.
  CanvasQuad clipped = under;
  clipped.color = {0, 1, 0, 1};
  clipped.clipMin = {0, 0};
  clipped.clipMax = {64, 24};  // the lower half only
  CanvasQuad halfWhite;
  halfWhite.min = {40, 30};
  halfWhite.max = {50, 40};
  halfWhite.color = {1, 1, 1, 0.5f};
  quads = {under, clipped, halfWhite};
  app->frames();
  const Image s = app->screen();
  // Both points lie inside both large quads. At y = 10, below the clip's 24, the later green wins;
  // at y = 30 the blue beneath is left.
  EXPECT_TRUE(looksLike(pixelAt(s, 10, 10), {0, 255, 0}, 0));
  EXPECT_TRUE(looksLike(pixelAt(s, 10, 30), {0, 0, 255}, 0));
  // Red and green are 0.5 * 255 + 0.5 * 0 = 127.5, blue stays 255; the tolerance of 2 takes up the
  // rounding.
  EXPECT_TRUE(looksLike(pixelAt(s, 45, 35), {128, 128, 255}, 2)) << "half white over blue";
}

TEST_F(CanvasPass, PicturesShowUprightCoverageMasksAndChangesShowNextFrame) {
  CanvasQuad shown;
  shown.min = {0, 0};
  shown.max = {32, 48};
  shown.texture = &picture;
  CanvasQuad glyph;
  glyph.min = {32, 0};
  glyph.max = {64, 48};
  glyph.color = {1, 1, 0, 1};
  // A one-channel picture gives only how much is covered; the colour comes from the quad, here
  // yellow.
  glyph.texture = &coverage;
  quads = {shown, glyph};
  app->frames();
  Image s = app->screen();
  // y = 40 is in the upper half of the 48 rows, as the screen counts from the bottom while the
  // picture's bytes start at the top.
  EXPECT_TRUE(looksLike(pixelAt(s, 16, 40), {255, 0, 0}, 0)) << "the picture's top row at the top";
  EXPECT_TRUE(looksLike(pixelAt(s, 16, 8), {0, 255, 0}, 0));
  EXPECT_TRUE(looksLike(pixelAt(s, 36, 24), {255, 255, 0}, 0)) << "covered: the quad's colour";
  EXPECT_TRUE(looksLike(pixelAt(s, 60, 24), {0, 0, 0}, 0)) << "uncovered: see-through";
  EXPECT_EQ(renderStats().drawCalls, 2) << "one batch per texture";

  // The same Image at the same size is rewritten in place, so the quad's pointer does not change
  // and only touch() tells the canvas to upload again.
  std::fill(picture.pixels.begin(), picture.pixels.end(), std::uint8_t(255));
  picture.touch();
  app->frames();
  EXPECT_TRUE(looksLike(pixelAt(app->screen(), 16, 8), {255, 255, 255}, 0));
}

TEST_F(CanvasPass, StretchedTexelsDrawAsTheirColourInTheirPlace) {
  CanvasQuad under;  // the picture across the screen: filtered, not one texel
  under.min = {0, 0};
  under.max = {64, 48};
  under.texture = &picture;
  CanvasQuad stretched;  // the covered texel stretched across most of the screen, half faded
  stretched.min = {4, 4};
  stretched.max = {60, 44};
  // Equal uv corners make every pixel of the quad sample one point: the middle of the left texel,
  // which is fully covered.
  stretched.uvMin = stretched.uvMax = {0.25f, 0.5f};
  stretched.color = {0, 0, 1, 0.5f};
  stretched.texture = &coverage;
  CanvasQuad onTheLine = stretched;  // coordinates on the line between the two red texels
  onTheLine.min = {40, 4};
  onTheLine.max = {60, 12};
  // u = 0.5 is the border between the two columns and v = 0.75 the middle of the upper row, so
  // whichever texel is taken, or a mix of both, is red.
  onTheLine.uvMin = onTheLine.uvMax = {0.5f, 0.75f};
  onTheLine.color = {1, 1, 1, 1};
  onTheLine.texture = &picture;
  CanvasQuad top;  // a glyph over it all: its left half covered
  top.min = {28, 16};
  top.max = {36, 24};
  top.uvMin = {0, 0};
  top.uvMax = {1, 1};
  top.texture = &coverage;
  // The textures alternate between picture and coverage, so batching must not pull quads of one
  // texture together past those between them.
  quads = {under, stretched, onTheLine, top};
  app->frames();
  const Image s = app->screen();
  // Half of blue over green (0, 255, 0) gives about (0, 128, 127).
  EXPECT_TRUE(looksLike(pixelAt(s, 10, 8), {0, 128, 127}, 2)) << "half blue over the green row";
  EXPECT_TRUE(looksLike(pixelAt(s, 10, 40), {128, 0, 127}, 2)) << "half blue over the red row";
  EXPECT_TRUE(looksLike(pixelAt(s, 50, 8), {255, 0, 0}, 0)) << "either texel on the line is red";
  // Pixel 29 is in the covered left half of the glyph, which spans x = 28 to 36.
  EXPECT_TRUE(looksLike(pixelAt(s, 29, 20), {255, 255, 255}, 0)) << "the glyph drawn after lies over it";
  EXPECT_TRUE(looksLike(pixelAt(s, 2, 2), {0, 255, 0}, 0)) << "the picture outside it";
}

TEST_F(CanvasPass, CornersDrawTurnedShapesAndQuadsOffScreenCostNothing) {
  // A diamond around the centre.
  const glm::vec2 corners[4] = {{32, 4}, {60, 24}, {32, 44}, {4, 24}};
  const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  CanvasQuad away;
  // Wholly outside the 64 x 48 screen, so it should be dropped before it is counted.
  away.min = {100, 100};
  away.max = {120, 120};
  away.color = {1, 1, 1, 1};
  quads = {away};
  addOverlayDrawer([&](Canvas& c) {
    EXPECT_EQ(c.size(), glm::ivec2(64, 48));
    // The clip's maximum lies below its minimum, which leaves the shape uncut, as the filled
    // centre below shows.
    c.addCorners(corners, uvs, {1, 0, 1, 1}, nullptr, {0, 0}, {-1, -1});
  });
  app->frames();
  const Image s = app->screen();
  EXPECT_TRUE(looksLike(pixelAt(s, 32, 24), {255, 0, 255}, 0));
  // (6, 6) is inside the box around the diamond, which starts at (4, 4), so a shape drawn as an
  // upright rectangle would fail here.
  EXPECT_TRUE(looksLike(pixelAt(s, 6, 6), {0, 0, 0}, 0)) << "outside the diamond";
  // Two shapes were handed in by two drawers; only the diamond counts.
  EXPECT_EQ(renderStats().canvasQuads, 1);
}

}  // namespace
}  // namespace eng::testing
