#pragma once
// A text in a widget's rectangle, drawn through the text facility (shaping, fallback fonts,
// right-to-left, colour markup, wrapping and best fit).
//
// Content fields: text, font (a name of the font table; empty for the default), fontSize
// (reference units, whole), color, alignment ("upperLeft" ... "lowerRight"), wrap, richText,
// bestFit with minSize (the largest whole size from fontSize down to minSize that fits),
// lineSpacing, blocksPointer. Clips may key "color" and "fontSize".
#include <array>
#include <string>
#include <string_view>

#include "engine/text/text_style.h"
#include "engine/ui/graphic.h"

namespace eng {

class Font;

enum class TextAnchor {
  upperLeft,
  upperCenter,
  upperRight,
  middleLeft,
  middleCenter,
  middleRight,
  lowerLeft,
  lowerCenter,
  lowerRight
};

template <>
struct EnumNames<TextAnchor> {
  static constexpr std::array<std::string_view, 9> names{"upperLeft",  "upperCenter",  "upperRight",
                                                         "middleLeft", "middleCenter", "middleRight",
                                                         "lowerLeft",  "lowerCenter",  "lowerRight"};
};

class Label final : public Graphic {
 public:
  static void describe(ClassBuilder<Label>& c);

  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  const std::string& fontName() const { return fontName_; }
  void setFont(std::string_view name);
  int fontSize() const { return fontSize_; }
  void setFontSize(int size);
  TextAnchor alignment() const { return alignment_; }
  void setAlignment(TextAnchor alignment);
  bool bestFit() const { return bestFit_; }
  void setBestFit(bool bestFit, int minSize);

  // The size the last drawn text took, in reference units, and the font size best fit chose.
  glm::vec2 shownTextSize() const { return shownSize_; }
  int shownFontSize() const { return shownFontSize_; }

  std::span<const AnimatedPropertyInfo> animatedProperties() const override;
  void setAnimatedProperty(int index, const glm::vec4& value) override;

  void awake() override;

 protected:
  void buildMesh(const ui::LocalRect& rect, float pixelsPerUnit, GraphicQuads& out) override;
  bool meshOutdated() const override;

 private:
  std::string text_;
  std::string fontName_;
  int fontSize_ = 20;
  TextAnchor alignment_ = TextAnchor::upperLeft;
  bool wrap_ = true;
  bool richText_ = true;
  bool bestFit_ = false;
  int minSize_ = 10;
  float lineSpacing_ = 1.0f;

  const Font* font_ = nullptr;  // resolved from fontName_; null is the default font
  TextLayout layout_;           // reused, so a text changing every frame allocates nothing
  glm::vec2 shownSize_{0.0f};
  int shownFontSize_ = 0;
};

}  // namespace eng
