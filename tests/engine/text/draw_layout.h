#pragma once
// Draws laid-out glyphs into an RGBA picture the way the interface pass would, so a test can
// write what a text looks like to a PNG for a person to look at.
#include <filesystem>
#include <string>

#include "engine/render/image.h"
#include "engine/text/text_style.h"

namespace eng::testing {

// A picture filled with one colour.
Image blankPicture(int width, int height, glm::vec4 color);
// Blends the glyphs over the picture; `boxCorner` is the box's bottom-left corner, y up.
void drawLayout(const TextLayout& layout, glm::vec2 boxCorner, Image& picture);
// A box outline, to see where a text was asked to go.
void drawOutline(glm::vec2 min, glm::vec2 max, glm::vec4 color, Image& picture);
bool writePng(const Image& picture, const std::filesystem::path& file);

}  // namespace eng::testing
