// What a picture draws: partial fills, the rounded panel look, sprites and their failures, and the
// hook that recolours its quads.
#include <gtest/gtest.h>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/scene/world.h"
#include "engine/ui/panel_shape.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget_drawing.h"
#include "engine/ui/widget_root.h"
#include "tests/engine/ui/recording_canvas.h"
#include "tests/engine/ui/ui_test_support.h"

namespace {

using eng::testing::RecordingCanvas;

// A 200 x 100 picture in the middle of a 480 x 800 screen: x 140..340, y 350..450.
class PictureTest : public ::testing::Test {
 protected:
  // At one pixel a unit the picture covers 200 * 100 = 20000 square pixels, the figure the area
  // checks below are built on.
  PictureTest() {
    eng::GameObject* root = t.world().createObject("Canvas");
    root->addComponent<eng::WidgetRoot>();
    eng::GameObject* o = t.world().createObject("Panel", root);
    o->addComponent<eng::WidgetRect>()->setSize({200.0f, 100.0f});
    picture = o->addComponent<eng::Picture>();
  }
  RecordingCanvas draw() {
    RecordingCanvas canvas({480, 800});
    eng::drawWidgets(canvas);
    return canvas;
  }
  // Reads the whole log again at each call. If the file cannot be opened the result is empty, so a
  // count on it gives 0.
  std::string log() {
    std::ifstream in(t.dataDir() / "velloran.log");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static int count(const std::string& text, const std::string& part) {
    int n = 0;
    // The search goes on one character after the last match, so overlapping matches count
    // separately.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }

  eng::testing::TestApp t{eng::testing::uiFixtures(), "Empty"};
  eng::Picture* picture = nullptr;
};

// Overlapping quads count twice, so a total equal to the expected area, together with the bounds,
// also speaks against pieces drawn over each other.
float totalArea(const RecordingCanvas& c) {
  float a = 0.0f;
  for (const auto& q : c.quads) a += q.area();
  return a;
}

struct FillCase {
  const char* what;
  eng::FillMethod method;
  float amount;
  bool fromEnd;
  bool clockwise;
  float share;                   // of the picture's area
  // A box around the covered part, which can be larger than its area: the radial eighth is a
  // triangle filling only half of its box.
  glm::vec2 coveredMin, coveredMax;  // every corner drawn lies in here
};

// Radial shares follow the picture's proportions, not true angles. The top-right corner of this 2
// : 1 picture is about 63 degrees from the top, yet it is reached at an eighth: the triangle (240,
// 400), (240, 450), (340, 450) has 2500 of the 20000 square pixels. For bars the amount scales one
// side: 30 % of 200 is 60, giving 140..200 or 280..340.
const FillCase kFills[] = {
    {"radial half from the top, clockwise: the right half", eng::FillMethod::radial, 0.5f, false, true, 0.5f,
     {240, 350}, {340, 450}},
    {"radial half, anticlockwise: the left half", eng::FillMethod::radial, 0.5f, false, false, 0.5f, {140, 350},
     {240, 450}},
    {"radial half from the bottom, clockwise: the left half", eng::FillMethod::radial, 0.5f, true, true, 0.5f,
     {140, 350}, {240, 450}},
    {"radial quarter: the top-right quarter, up to the corner", eng::FillMethod::radial, 0.25f, false, true, 0.25f,
     {240, 400}, {340, 450}},
    {"radial eighth: the triangle to the top-right corner", eng::FillMethod::radial, 0.125f, false, true, 0.125f,
     {240, 400}, {340, 450}},
    {"radial three quarters", eng::FillMethod::radial, 0.75f, false, true, 0.75f, {140, 350}, {340, 450}},
    {"horizontal bar at 30 % from the left", eng::FillMethod::horizontal, 0.3f, false, true, 0.3f, {140, 350},
     {200, 450}},
    {"horizontal bar at 30 % from the right", eng::FillMethod::horizontal, 0.3f, true, true, 0.3f, {280, 350},
     {340, 450}},
    {"vertical bar at 75 % from the bottom", eng::FillMethod::vertical, 0.75f, false, true, 0.75f, {140, 350},
     {340, 425}},
};

// The total area and the box are needed together: a fill from the wrong side would have the right
// area, and too small a fill would still lie in the box.
TEST_F(PictureTest, AFillDrawsOnlyItsShare) {
  for (const bool rounded : {false, true}) {
    // The same areas are expected with rounded corners, since the quads still cover the whole
    // rectangle and the disc's texture shapes the corners.
    picture->setCornerRadius(rounded ? 20.0f : 0.0f);
    for (const FillCase& c : kFills) {
      SCOPED_TRACE(testing::Message() << c.what << (rounded ? ", rounded" : ""));
      // All four settings are given for each case because the picture is reused and would
      // otherwise keep those of the case before.
      picture->setFillMethod(c.method);
      picture->setFillAmount(c.amount);
      picture->setFillFromEnd(c.fromEnd);
      picture->setFillClockwise(c.clockwise);
      const RecordingCanvas canvas = draw();
      // Without a quad the loop over the bounds would check nothing.
      ASSERT_FALSE(canvas.quads.empty());
      EXPECT_NEAR(totalArea(canvas), c.share * 200.0f * 100.0f, 0.5f);
      for (const auto& q : canvas.quads) {
        EXPECT_GE(q.min().x, c.coveredMin.x - 1e-3f);
        EXPECT_GE(q.min().y, c.coveredMin.y - 1e-3f);
        EXPECT_LE(q.max().x, c.coveredMax.x + 1e-3f);
        EXPECT_LE(q.max().y, c.coveredMax.y + 1e-3f);
      }
    }
  }
}

TEST_F(PictureTest, AnEmptyFillDrawsNothingAndAFullOneTheWholePicture) {
  picture->setFillMethod(eng::FillMethod::radial);
  picture->setFillAmount(0.0f);
  EXPECT_TRUE(draw().quads.empty());
  picture->setFillAmount(1.0f);
  const RecordingCanvas canvas = draw();
  // A full fill goes back to the single plain quad instead of a fan of pieces.
  ASSERT_EQ(canvas.quads.size(), 1u);
  EXPECT_NEAR(canvas.quads[0].area(), 20000.0f, 1e-2f);
}

TEST_F(PictureTest, ARoundedPanelWithAShadowDrawsTheShadowFirstUnderIt) {
  picture->setColor({0.2f, 0.6f, 1.0f, 1.0f});
  picture->setCornerRadius(16.0f);
  picture->setShadow(true);
  // Both discs sit in the glyph atlas, so a panel, its shadow and its text share one texture.
  const eng::Image* atlas = eng::glyphAtlas().stamp(1, eng::ui::discImage(16)).page;
  ASSERT_NE(atlas, nullptr);
  struct Split {
    std::vector<eng::testing::RecordedQuad> shadow, panel;
    float shadowArea = 0.0f, panelArea = 0.0f;
  };
  // Sorts the textured quads into shadow and panel by alpha: 0.35 marks the shadow, while the
  // panel is drawn at 1 or 0.5. A panel with an alpha of 0.35 would be counted as shadow. Opaque
  // quads are left for the caller to check.
  auto split = [&](const RecordingCanvas& canvas) {
    Split out;
    bool panelStarted = false;
    for (const auto& q : canvas.quads) {
      if (q.opaque) continue;
      EXPECT_EQ(q.texture, atlas);
      const bool shadow = std::abs(q.color.a - 0.35f) < 1e-3f;
      // Once a panel quad has been seen, a shadow quad would be drawn over the panel.
      EXPECT_FALSE(shadow && panelStarted) << "a shadow quad after the panel's";
      panelStarted = panelStarted || !shadow;
      (shadow ? out.shadow : out.panel).push_back(q);
      (shadow ? out.shadowArea : out.panelArea) += q.area();
    }
    return out;
  };

  // Opaque, the panel's middle is one rectangle of its colour, which hides what the scene and
  // earlier quads would show there; its shadow leaves out the part under it.
  const RecordingCanvas solidCanvas = draw();
  const Split solid = split(solidCanvas);
  ASSERT_EQ(solidCanvas.opaques().size(), 1u);
  const auto middle = solidCanvas.opaques()[0];
  EXPECT_EQ(middle.color, glm::vec4(0.2f, 0.6f, 1.0f, 1.0f));
  EXPECT_GE(middle.min().x, 140.0f);
  EXPECT_LE(middle.max().x, 340.0f);
  EXPECT_GE(middle.min().y, 350.0f);
  EXPECT_LE(middle.max().y, 450.0f);
  const float middleArea = middle.area();
  // Pulling all four sides in by the radius of 16 would leave 168 * 68 = 11424, less than the
  // 12000 asked for here, so the opaque part has to reach further out than that.
  EXPECT_GT(middleArea, 0.6f * 20000.0f);
  // The opaque middle and the textured pieces add up to the whole panel, so they leave no gap and
  // no overlap in total.
  EXPECT_NEAR(solid.panelArea + middleArea, 20000.0f, 1e-1f);
  // Spread by its softness of 10 and moved 6 down.
  glm::vec2 shadowMin(1e9f), shadowMax(-1e9f);
  // Grows a box around all the shadow's quads; the starting values are beyond any position on the
  // screen, so the first quad replaces them.
  for (const auto& q : solid.shadow) {
    shadowMin = glm::min(shadowMin, q.min());
    shadowMax = glm::max(shadowMax, q.max());
  }
  // y runs upwards: the bottom is 350 - 10 - 6 = 334 and the top 450 + 10 - 6 = 454, while the
  // sides move out by 10 only.
  EXPECT_EQ(shadowMin, glm::vec2(130, 334));
  EXPECT_EQ(shadowMax, glm::vec2(350, 454));

  // See-through, the panel is all quads over the whole shadow.
  picture->setColor({0.2f, 0.6f, 1.0f, 0.5f});
  const RecordingCanvas fadedCanvas = draw();
  const Split faded = split(fadedCanvas);
  EXPECT_TRUE(fadedCanvas.opaques().empty());
  EXPECT_NEAR(faded.panelArea, 20000.0f, 1e-1f);
  // The shadow grows by just the area of the opaque middle, so that is the part left out before.
  // The shadow is still found by its 0.35, so the panel's lower alpha does not fade it.
  EXPECT_NEAR(faded.shadowArea, solid.shadowArea + middleArea, 1.0f);
}

TEST_F(PictureTest, ASpriteDrawsItsImage) {
  picture->setSprite("icons/coin");
  ASSERT_TRUE(picture->hasSprite());
  const RecordingCanvas canvas = draw();
  ASSERT_EQ(canvas.quads.size(), 1u);
  ASSERT_NE(canvas.quads[0].texture, nullptr);
  EXPECT_EQ(canvas.quads[0].texture->width, 4);
  EXPECT_EQ(canvas.quads[0].texture->height, 2);
  // Rows from the top: the first pixel is the top row's red.
  EXPECT_EQ(canvas.quads[0].texture->pixels[0], 255);
  // Opposite corners at (0, 0) and (1, 1) show that the whole image is used.
  EXPECT_EQ(canvas.quads[0].uvs[0], glm::vec2(0, 0));
  EXPECT_EQ(canvas.quads[0].uvs[2], glm::vec2(1, 1));
}

TEST_F(PictureTest, AMissingOrBrokenSpriteIsNamedOnceAndDrawnAsPlainColour) {
  picture->setColor({1, 0, 0, 1});
  // A second picture under the same parent asks for the same bad name, so a message written for
  // each picture would be counted twice below.
  eng::GameObject* second = t.world().instantiateLocal(picture->gameObject(), picture->gameObject().parent());
  for (const char* name : {"never-drawn", "broken"}) {
    SCOPED_TRACE(name);
    picture->setSprite(name);
    second->getComponent<eng::Picture>()->setSprite(name);
    EXPECT_FALSE(picture->hasSprite());
    const RecordingCanvas canvas = draw();
    // Both pictures still draw, one quad each, without a texture and in their own colour.
    ASSERT_EQ(canvas.quads.size(), 2u);
    for (const auto& q : canvas.quads) {
      EXPECT_EQ(q.texture, nullptr);
      EXPECT_EQ(q.color, glm::vec4(1, 0, 0, 1));
    }
  }
  // Read after both names have been tried, so the counts cover every request made above.
  const std::string text = log();
  EXPECT_EQ(count(text, "sprite \"never-drawn\""), 1) << text;
  EXPECT_EQ(count(text, "sprites/never-drawn.png"), 1) << text;
  EXPECT_EQ(count(text, "sprite \"broken\""), 1) << text;
  EXPECT_EQ(count(text, "not a PNG picture"), 1) << text;
}

TEST_F(PictureTest, ASpriteNameThatLeavesTheSpritesFolderIsRefused) {
  picture->setSprite("../scenes/Empty");
  // The name steps out of the folder with "..", and the log must give that as the reason instead
  // of reporting a missing file.
  EXPECT_FALSE(picture->hasSprite());
  EXPECT_EQ(count(log(), "sprite \"../scenes/Empty\": a sprite is named by a path inside sprites/"), 1);
}

// Blends the colour from black at the bottom to white at the top, as a gradient does.
class BottomToTop : public eng::Behaviour, public eng::MeshModifier {
 public:
  // The first pass finds the lowest and highest vertex, the second maps height to grey: between
  // 350 and 450, a vertex at 400 becomes 0.5. The mesh must have some height, since hi - lo is the
  // divisor. The colours already there, alpha included, are replaced.
  void modifyMesh(eng::UiMesh& mesh) override {
    ++builds;
    float lo = 1e9f, hi = -1e9f;
    for (const auto& v : mesh.vertices) {
      lo = std::min(lo, v.position.y);
      hi = std::max(hi, v.position.y);
    }
    for (auto& v : mesh.vertices) v.color = glm::vec4(glm::vec3((v.position.y - lo) / (hi - lo)), 1.0f);
  }
  // Counts the calls, which lets the test tell a rebuilt mesh from a reused one.
  int builds = 0;
};

TEST_F(PictureTest, AMeshModifierRecoloursTheQuadsEachTimeTheyAreBuilt) {
  auto* gradient = picture->gameObject().addComponent<BottomToTop>();
  RecordingCanvas canvas = draw();
  // One colour a quad: the blend shows as eight bands from the bottom up.
  ASSERT_EQ(canvas.quads.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_NEAR(canvas.quads[i].min().y, 350.0f + 12.5f * float(i), 1e-3f);
    // Each band is 100 / 8 = 12.5 high and takes the blend at its middle: the lowest is 0.5 / 8 =
    // 0.0625, the highest 7.5 / 8 = 0.9375.
    EXPECT_NEAR(canvas.quads[i].color.r, (float(i) + 0.5f) / 8.0f, 1e-3f);
  }
  draw();
  EXPECT_EQ(gradient->builds, 1);  // nothing changed, nothing built again
  picture->setColor({0, 0, 1, 1});
  draw();
  // The modifier overwrites the new colour, so the count, not the look, shows that the change
  // caused a rebuild.
  EXPECT_EQ(gradient->builds, 2);
  gradient->setEnabled(false);
  // Marks the mesh for building again, so that the next draw shows the picture without the
  // disabled modifier: one quad instead of eight bands.
  picture->setMeshDirty();
  EXPECT_EQ(draw().quads.size(), 1u);
}

}  // namespace
