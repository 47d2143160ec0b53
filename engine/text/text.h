#pragma once
// The text facility of the running game: one font library, one glyph atlas and one layouter,
// shared by every label. The frame loop empties an overfull atlas at the end of a frame.
//
//   const eng::Font& title = eng::fonts().font("NotoSans-Bold");     // once, when a label loads
//   eng::TextStyle style{.font = &title, .size = 32, .box = {300, 60},
//                        .alignX = eng::HorizontalAlign::center};
//   eng::textLayouter().layout("YOU <color=lime>WIN</color>", style, layout);
//   // layout.glyphs: corners relative to the box, UVs in glyphAtlas() pages.
#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layouter.h"
#include "engine/text/text_style.h"

namespace eng {

FontLibrary& fonts();
GlyphAtlas& glyphAtlas();
TextLayouter& textLayouter();

}  // namespace eng
