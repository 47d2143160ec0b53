#pragma once
// The font table: the named fonts texts may ask for, the file and face behind each name, and the
// fonts a missing character falls back to. Built in (Debian's Noto fonts, see builtin_fonts.cpp)
// and extended by the content folder's fonts/fonts.json:
//
//   {
//     "default": "NotoSans-Regular",                 the font of an unknown name
//     "fallbacks": ["NotoSans-Regular", ...],        tried after every font's own fallbacks
//     "fonts": {
//       "Title": {"file": "fonts/Title.ttf", "fallbacks": ["NotoSans-Bold"]},
//       "NotoSansCJKjp-Regular": {"file": "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
//                                 "family": "Noto Sans CJK JP"}
//     }
//   }
//
// Every member is optional; a font named again replaces the built-in entry. A relative "file" is
// under the content folder. "family" picks the face of a font collection (.ttc) by its family
// name; without it the first face is used.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/field_traits.h"

namespace eng {

struct FontSpec {
  std::string name;
  std::filesystem::path file;
  std::string family;
  std::vector<std::string> fallbacks;
};

struct FontTable {
  std::vector<FontSpec> fonts;
  std::vector<std::string> fallbacks;
  std::string defaultFont;
};

// The fonts every build has, from fonts-noto-core and fonts-noto-cjk.
FontTable builtinFontTable();

// Reads a font table; throws ContentError naming `fileName`, the JSON path and what was expected.
FontTable readFontTable(const Json& json, const std::string& fileName, const std::filesystem::path& contentDir);

}  // namespace eng
