/*
 * Turns a text and its style into glyph quads. Setters mark the mesh dirty, and the base class's
 * next mesh() call leads to buildMesh(), which lays the text out in screen pixels and scales the
 * result back to reference units. The layout is kept afterwards, because meshOutdated() compares
 * its atlas generation with the current one.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/text/text.h"

namespace eng {

ENG_REGISTER(Label) { Label::describe(c); }

void Label::describe(ClassBuilder<Label>& c) {
  describeGraphic(c);
  c.field("text", &Label::text_)
      .field("font", &Label::fontName_)
      .field("fontSize", &Label::fontSize_)
      .field("alignment", &Label::alignment_)
      .field("wrap", &Label::wrap_)
      .field("richText", &Label::richText_)
      .field("bestFit", &Label::bestFit_)
      .field("minSize", &Label::minSize_)
      .field("lineSpacing", &Label::lineSpacing_);
}

std::span<const AnimatedPropertyInfo> Label::animatedProperties() const {
  static constexpr AnimatedPropertyInfo list[] = {{"color", 4}, {"fontSize", 1}};
  return list;
}

// The size is rounded to a whole number, so a clip moving from 20.1 to 20.4 stays at 20 and lays
// nothing out again.
void Label::setAnimatedProperty(int index, const glm::vec4& value) {
  if (index == 1)
    setFontSize(int(std::lround(value.x)));
  else
    Graphic::setAnimatedProperty(index, value);
}

void Label::awake() {
  // An unknown name is logged once by the font library and gets the default font.
  font_ = fontName_.empty() ? nullptr : &fonts().font(fontName_);
}

void Label::setText(std::string_view text) {
  if (text == text_) return;
  text_ = std::string(text);
  setMeshDirty();
}

void Label::setFont(std::string_view name) {
  // The same name still goes on while font_ is unresolved, as before awake().
  if (name == fontName_ && (font_ || name.empty())) return;
  fontName_ = std::string(name);
  font_ = fontName_.empty() ? nullptr : &fonts().font(fontName_);
  setMeshDirty();
}

void Label::setFontSize(int size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  setMeshDirty();
}

void Label::setAlignment(TextAnchor alignment) {
  alignment_ = alignment;
  setMeshDirty();
}

void Label::setBestFit(bool bestFit, int minSize) {
  bestFit_ = bestFit;
  minSize_ = minSize;
  setMeshDirty();
}

// Glyph quads hold atlas coordinates, which belong to one generation of the atlas; a layout
// without glyphs has none to go stale.
bool Label::meshOutdated() const {
  return !layout_.glyphs.empty() && layout_.atlasGeneration != glyphAtlas().generation();
}

void Label::buildMesh(const ui::LocalRect& rect, float pixelsPerUnit, GraphicQuads& out) {
  // Reset before the early return, so an empty text reports size zero and leaves no glyphs for
  // meshOutdated() to test.
  shownSize_ = glm::vec2(0.0f);
  shownFontSize_ = 0;
  layout_.glyphs.clear();
  if (text_.empty() || pixelsPerUnit <= 0.0f || fontSize_ <= 0) return;

  static constexpr HorizontalAlign kAcross[3] = {HorizontalAlign::left, HorizontalAlign::center,
                                                 HorizontalAlign::right};
  static constexpr VerticalAlign kUp[3] = {VerticalAlign::top, VerticalAlign::middle, VerticalAlign::bottom};
  TextStyle style;
  style.font = font_;
  // Laid out in screen pixels, so glyphs are drawn at the size they show.
  style.size = float(fontSize_) * pixelsPerUnit;
  style.box = rect.size() * pixelsPerUnit;
  // The anchors run in rows of three from the top: middleRight is 5, so 5 % 3 = 2 picks right and
  // 5 / 3 = 1 picks middle. Reordering TextAnchor would break both.
  style.alignX = kAcross[int(alignment_) % 3];
  style.alignY = kUp[int(alignment_) / 3];
  style.wrap = wrap_;
  style.richText = richText_;
  style.bestFit = bestFit_;
  style.minSize = float(std::max(1, minSize_)) * pixelsPerUnit;
  style.lineSpacing = lineSpacing_;
  style.color = color();
  textLayouter().layout(text_, style, layout_);

  // At 2 pixels per unit a font size of 20 is laid out at 40, and a glyph edge at pixel 30 lands
  // 15 units from rect.min.
  const float unitsPerPixel = 1.0f / pixelsPerUnit;
  for (const LaidGlyph& g : layout_.glyphs) {
    if (!g.page) continue;
    const glm::vec2 lo = rect.min + g.min * unitsPerPixel;
    const glm::vec2 hi = rect.min + g.max * unitsPerPixel;
    out.mesh.addQuad({lo, g.uvMin, g.color}, {{hi.x, lo.y}, {g.uvMax.x, g.uvMin.y}, g.color}, {hi, g.uvMax, g.color},
                 {{lo.x, hi.y}, {g.uvMin.x, g.uvMax.y}, g.color}, g.page);
  }
  shownSize_ = layout_.size * unitsPerPixel;
  shownFontSize_ = int(std::lround(float(layout_.pixelSize) * unitsPerPixel));
}

}  // namespace eng
