#include <string_view>

#include "engine/text/font_table.h"

namespace eng {
namespace {

constexpr std::string_view notoDir = "/usr/share/fonts/truetype/noto/";
constexpr std::string_view cjkDir = "/usr/share/fonts/opentype/noto/";

FontSpec plain(std::string name, std::vector<std::string> fallbacks = {}) {
  std::string file = std::string(notoDir) + name + ".ttf";
  return {std::move(name), std::move(file), {}, std::move(fallbacks)};
}

// The CJK fonts are faces of one collection per weight, found by their family name.
FontSpec cjk(std::string name, std::string_view weight, std::string family) {
  return {std::move(name), std::string(cjkDir) + "NotoSansCJK-" + std::string(weight) + ".ttc", std::move(family), {}};
}

}  // namespace

// Latin (with Vietnamese), Cyrillic and Greek come from Noto Sans, Arabic from Noto Sans Arabic,
// Japanese, Korean and Chinese from the regional faces of Noto Sans CJK, whose glyph shapes follow
// each region's conventions. A bold font falls back to bold faces first, so a bold label keeps its
// weight across scripts; every font then ends with the regular chain.
FontTable builtinFontTable() {
  FontTable table;
  table.defaultFont = "NotoSans-Regular";
  table.fallbacks = {"NotoSans-Regular", "NotoSansArabic-Regular", "NotoSansCJKsc-Regular", "NotoSansSymbols-Regular",
                     "NotoSansSymbols2-Regular"};
  table.fonts = {
      plain("NotoSans-Regular"),
      plain("NotoSans-Bold", {"NotoSansArabic-Bold", "NotoSansCJKsc-Bold", "NotoSansSymbols-Bold"}),
      plain("NotoSansArabic-Regular"),
      plain("NotoSansArabic-Bold", {"NotoSans-Bold"}),
      plain("NotoSansSymbols-Regular"),
      plain("NotoSansSymbols-Bold"),
      plain("NotoSansSymbols2-Regular"),
      cjk("NotoSansCJKjp-Regular", "Regular", "Noto Sans CJK JP"),
      cjk("NotoSansCJKjp-Bold", "Bold", "Noto Sans CJK JP"),
      cjk("NotoSansCJKkr-Regular", "Regular", "Noto Sans CJK KR"),
      cjk("NotoSansCJKkr-Bold", "Bold", "Noto Sans CJK KR"),
      cjk("NotoSansCJKsc-Regular", "Regular", "Noto Sans CJK SC"),
      cjk("NotoSansCJKsc-Bold", "Bold", "Noto Sans CJK SC"),
      cjk("NotoSansCJKtc-Regular", "Regular", "Noto Sans CJK TC"),
      cjk("NotoSansCJKtc-Bold", "Bold", "Noto Sans CJK TC"),
  };
  return table;
}

}  // namespace eng
