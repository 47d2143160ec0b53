#include "engine/text/line_breaker.h"

#include <linebreak.h>

namespace eng {
namespace {

// Widths are sums of scaled advances; this keeps a text that fits exactly from wrapping.
constexpr float tolerance = 1e-4f;

float widthOf(const ShapedText& text, std::uint32_t begin, std::uint32_t end) {
  float width = 0.0f;
  for (std::uint32_t i = begin; i < end; ++i) width += text.advance[i];
  return width;
}

void addLine(const ShapedText& text, std::uint32_t begin, std::uint32_t end, std::vector<TextLine>& out) {
  while (end > begin && text.is(end - 1, ShapedText::space)) --end;
  out.push_back({begin, end, widthOf(text, begin, end)});
}

void breakParagraph(const ShapedText& text, std::uint32_t begin, std::uint32_t end, float maxWidth,
                    std::vector<TextLine>& out) {
  std::uint32_t lineStart = begin;
  std::uint32_t breakAt = begin;  // a line may end here, when past lineStart
  float width = 0.0f;
  for (std::uint32_t i = begin; i < end; ++i) {
    const float advance = text.advance[i];
    // Spaces may hang past the edge; the next visible character decides.
    if (i > lineStart && !text.is(i, ShapedText::space) && width + advance > maxWidth + tolerance) {
      std::uint32_t cut = breakAt;
      if (cut <= lineStart) {
        cut = i;
        while (cut > lineStart && !text.is(cut, ShapedText::clusterStart)) --cut;
      }
      // A single cluster wider than the line stays on a line of its own.
      if (cut > lineStart) {
        addLine(text, lineStart, cut, out);
        lineStart = cut;
        width = widthOf(text, cut, i);
      }
    }
    width += advance;
    const char rule = text.breakAfter[i];
    if (rule == LINEBREAK_ALLOWBREAK || rule == LINEBREAK_MUSTBREAK) breakAt = i + 1;
  }
  addLine(text, lineStart, end, out);
}

}  // namespace

void breakLines(const ShapedText& text, float maxWidth, std::vector<TextLine>& out) {
  out.clear();
  const auto n = std::uint32_t(text.size());
  if (n == 0) return;
  std::uint32_t begin = 0;
  for (std::uint32_t i = 0; i <= n; ++i) {
    if (i == n || text.is(i, ShapedText::newline)) {
      breakParagraph(text, begin, i, maxWidth, out);
      begin = i + 1;
    }
  }
}

}  // namespace eng
