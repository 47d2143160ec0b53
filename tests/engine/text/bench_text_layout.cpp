// What laying out a label costs: a count-up score redone every frame, a wrapped note, and the
// scripts that take the most work (Arabic shaping, CJK breaking). Prints figures; never fails.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layouter.h"

namespace {

// Members are built in the order they are declared, and layouter takes references to fonts and
// atlas, so both have to stand above it.
struct Setup {
  eng::FontLibrary fonts;
  eng::GlyphAtlas atlas;
  eng::TextLayouter layouter{fonts, atlas};
  eng::TextLayout layout;
};

// Built on the first call and then shared, so glyphs put in the atlas by one benchmark may already
// be there for the next. Both callers fetch it before their timed loop, which keeps its
// construction out of the figures.
Setup& setup() {
  static Setup s;
  return s;
}

void layoutLoop(benchmark::State& state, const char* font, const std::string& text, glm::vec2 box, bool bestFit) {
  Setup& s = setup();
  eng::TextStyle style;
  style.font = &s.fonts.font(font);
  style.size = 28;
  style.box = box;
  style.bestFit = bestFit;
  style.minSize = 10;
  // The same layout object is refilled on every pass. DoNotOptimize keeps the compiler from
  // dropping the result, and endFrame makes each pass count as one frame for the atlas.
  for (auto _ : state) {
    s.layouter.layout(text, style, s.layout);
    benchmark::DoNotOptimize(s.layout.glyphs.data());
    s.atlas.endFrame();
  }
  state.counters["glyphs"] = double(s.layout.glyphs.size());
}

void countUp(benchmark::State& state) {
  Setup& s = setup();
  eng::TextStyle style;
  style.font = &s.fonts.font("NotoSans-Bold");
  std::string text;
  int frame = 0;
  for (auto _ : state) {
    // The size runs through 30 to 39 and starts over while the number keeps changing: frame 12
    // lays out "1204" at size 32.
    style.size = float(30 + frame % 10);
    text = fmt::format("{}", 1000 + frame * 17);
    s.layouter.layout(text, style, s.layout);
    benchmark::DoNotOptimize(s.layout.glyphs.data());
    s.atlas.endFrame();
    ++frame;
  }
}
BENCHMARK(countUp);

const std::string note =
    "While running, you will see different items on your way. Pick them up, if you collect the neccessary number, "
    "you will be rewarded with the <color=green>gift</color> as shown above.";
BENCHMARK_CAPTURE(layoutLoop, wrappedNote, "NotoSans-Regular", note, glm::vec2(320, 200), false);
// The same note in a box 90 high instead of 200, so a smaller size has to be found between 10 and
// 28.
BENCHMARK_CAPTURE(layoutLoop, wrappedNoteBestFit, "NotoSans-Regular", note, glm::vec2(320, 90), true);
BENCHMARK_CAPTURE(layoutLoop, arabicLine, "NotoSansArabic-Regular",
                  std::string("\u0627\u0644\u0641\u0648\u0632 5 \u0645\u0631\u0627\u062a \u0641\u064a \u0627\u0644\u0644\u0639\u0628\u0629"),
                  glm::vec2(320, 60), false);
BENCHMARK_CAPTURE(layoutLoop, japaneseParagraph, "NotoSansCJKjp-Regular",
                  std::string("\u8d70\u308a\u306a\u304c\u3089\u3001\u9053\u306b\u3042\u308b\u3044\u308d\u3044\u308d\u306a"
                              "\u30a2\u30a4\u30c6\u30e0\u3092\u96c6\u3081\u307e\u3057\u3087\u3046\u3002"),
                  glm::vec2(200, 200), false);

}  // namespace

BENCHMARK_MAIN();
