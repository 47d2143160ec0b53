// Labels through the text facility: glyphs from its atlas, placed in the label's rectangle at the
// screen's resolution.
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_drawing.h"
#include "engine/ui/widget_root.h"
#include "tests/engine/ui/recording_canvas.h"
#include "tests/engine/ui/ui_test_support.h"

namespace {

using eng::testing::RecordingCanvas;

// A 300 x 60 label in the middle of the screen: x 90..390, y 370..430 on a 480 x 800 screen.
class LabelTest : public ::testing::Test {
 protected:
  // The label is centred, so at one pixel a unit its left edge is (480 - 300) / 2 = 90 and its
  // bottom (800 - 60) / 2 = 370.
  LabelTest() {
    root = t.world().createObject("Canvas");
    root->addComponent<eng::WidgetRoot>();
    eng::GameObject* o = t.world().createObject("Title", root);
    o->addComponent<eng::WidgetRect>()->setSize({300.0f, 60.0f});
    label = o->addComponent<eng::Label>();
    label->setFontSize(32);
    label->setAlignment(eng::TextAnchor::middleCenter);
    label->setColor({1.0f, 0.8f, 0.0f, 1.0f});
  }
  // Each call lays the same widgets over a new canvas, so a test can change the label or the
  // screen between two calls and compare what was recorded.
  RecordingCanvas draw(glm::ivec2 screen = {480, 800}) {
    RecordingCanvas canvas(screen);
    eng::drawWidgets(canvas);
    return canvas;
  }

  // The pointers refer to objects made in this app's world and are not deleted here. gtest builds
  // a new fixture for each test, so no label settings carry over.
  eng::testing::TestApp t{eng::testing::uiFixtures(), "Empty"};
  eng::GameObject* root = nullptr;
  eng::Label* label = nullptr;
};

TEST_F(LabelTest, GlyphsComeFromTheAtlasInsideTheRectangle) {
  label->setText("SCORE 1234");
  const RecordingCanvas canvas = draw();
  ASSERT_EQ(canvas.quads.size(), 9u);  // the space draws nothing
  for (const auto& q : canvas.quads) {
    ASSERT_NE(q.texture, nullptr);
    // One channel holds only the glyph's coverage; the label's colour comes with the quad.
    EXPECT_EQ(q.texture->channels, 1);
    EXPECT_EQ(q.color, glm::vec4(1.0f, 0.8f, 0.0f, 1.0f));
    EXPECT_GE(q.min().x, 90.0f);
    EXPECT_LE(q.max().x, 390.0f);
    EXPECT_GE(q.min().y, 370.0f);
    EXPECT_LE(q.max().y, 430.0f);
  }
  // Best fit was not turned on, so the size asked for is the size shown.
  EXPECT_EQ(label->shownFontSize(), 32);
}

TEST_F(LabelTest, TextIsLaidOutAtTheScreensResolution) {
  label->setText("88");
  const RecordingCanvas small = draw({480, 800});
  const RecordingCanvas large = draw({960, 1600});
  ASSERT_EQ(small.quads.size(), 2u);
  ASSERT_EQ(large.quads.size(), 2u);
  // Twice the pixels for the same layout: the glyphs are drawn twice as big, not stretched.
  const float smallHeight = small.quads[0].max().y - small.quads[0].min().y;
  const float largeHeight = large.quads[0].max().y - large.quads[0].min().y;
  EXPECT_NEAR(largeHeight, 2.0f * smallHeight, 2.0f);
  // Texture coordinates are fractions, so the height of the texture turns them into texels. Glyphs
  // merely stretched would double in pixels and keep the same count of texels.
  const float smallTexels = (small.quads[0].uvs[2].y - small.quads[0].uvs[0].y) * float(small.quads[0].texture->height);
  const float largeTexels = (large.quads[0].uvs[2].y - large.quads[0].uvs[0].y) * float(large.quads[0].texture->height);
  EXPECT_NEAR(largeTexels, 2.0f * smallTexels, 2.0f);
}

TEST_F(LabelTest, BestFitShrinksTextThatWouldNotFit) {
  label->setText("A rather long line that cannot fit at this size");
  label->setBestFit(true, 8);
  // The canvas is not needed; drawing lays the text out before its shown size is read.
  draw();
  EXPECT_LT(label->shownFontSize(), 32);
  EXPECT_GE(label->shownFontSize(), 8);
  // The extra unit leaves room for rounding.
  EXPECT_LE(label->shownTextSize().x, 300.0f + 1.0f);
}

TEST_F(LabelTest, AnAlphaGroupFadesEverythingUnderIt) {
  label->setText("GO");
  // The group sits on the root, not on the label, so the fade has to come down the tree.
  auto* group = root->addComponent<eng::AlphaGroup>();
  group->setAlpha(0.5f);
  RecordingCanvas canvas = draw();
  ASSERT_EQ(canvas.quads.size(), 2u);
  EXPECT_FLOAT_EQ(canvas.quads[0].color.a, 0.5f);
  group->setAlpha(0.0f);
  // At zero the quads are left out altogether, not drawn clear.
  EXPECT_TRUE(draw().quads.empty());
}

}  // namespace
