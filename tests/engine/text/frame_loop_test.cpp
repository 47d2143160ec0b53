// The shared atlas in the real frame loop: a score label growing and shrinking every frame keeps
// its glyphs for the whole frame, and the atlas starts again only between frames.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/text/text.h"
#include "tests/support/test_app.h"

namespace {

class CountUpLabel : public eng::Behaviour {
 public:
  void update() override {
    if (layout.atlasGeneration != 0 && layout.atlasGeneration != eng::glyphAtlas().generation()) ++stale;
    const std::uint64_t before = eng::glyphAtlas().generation();
    style.size = float(20 + (frame * 3) % 240);
    eng::textLayouter().layout(fmt::format("{}", 100000 + frame * 1234), style, layout);
    if (eng::glyphAtlas().generation() != before) ++emptiedDuringLayout;
    largestPageCount = std::max(largestPageCount, eng::glyphAtlas().pageCount());
    ++frame;
  }
  eng::TextStyle style;
  eng::TextLayout layout;
  int frame = 0;
  int stale = 0;
  int emptiedDuringLayout = 0;
  std::size_t largestPageCount = 0;
};

}  // namespace

ENG_REGISTER(CountUpLabel) {}

namespace {

TEST(TextInTheFrameLoop, TheAtlasStartsAgainBetweenFramesAndStaysBounded) {
  eng::testing::TestApp t;
  auto* label = t.world().createObject("Score")->addComponent<CountUpLabel>();
  label->style.font = &eng::fonts().font("NotoSans-Bold");
  t.frames(480);
  EXPECT_EQ(label->frame, 480);
  EXPECT_GT(label->stale, 0) << "the sizes should have filled the atlas at least once";
  EXPECT_EQ(label->emptiedDuringLayout, 0);
  EXPECT_LE(label->largestPageCount, std::size_t(eng::glyphAtlas().maxPages()));
}

}  // namespace
