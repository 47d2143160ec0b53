#pragma once
// One face of one font file, loaded once: HarfBuzz shapes with it, FreeType draws its glyphs.
// The file is mapped, not read, so even the large CJK collections cost little until used.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_blob_t;
struct hb_font_t;

namespace eng {

// A glyph's coverage as FreeType drew it: `height` rows of `width` bytes, row r (from the top) at
// rows + r * pitch; its top-left pixel is `left` to the right of and `top` above the pen position.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  int pitch = 0;
  const std::uint8_t* rows = nullptr;
};

class FontFace {
 public:
  // Opens `file`, picking the face whose family is `family` when one is given (for a collection).
  // Null, with `error` saying why, when the file or the face cannot be used.
  static std::unique_ptr<FontFace> open(FT_LibraryRec_* library, const std::filesystem::path& file,
                                        std::string_view family, std::uint16_t id, std::string& error);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // A small number naming the face in glyph cache keys.
  std::uint16_t id() const { return id_; }
  int faceIndex() const { return faceIndex_; }
  bool hasGlyph(char32_t c) const;
  // Shapes in font units: its scale is the face's units per em.
  hb_font_t* shaper() const { return shaper_; }
  float unitsPerEm() const { return unitsPerEm_; }
  // Line metrics in ems; the descender is negative.
  float ascender() const { return ascender_; }
  float descender() const { return descender_; }
  float lineGap() const { return lineGap_; }

  // Draws a glyph at a pixel size. The bitmap stays valid until the next call. False when the
  // glyph cannot be drawn as grey levels.
  bool render(std::uint32_t glyph, int pixelSize, GlyphBitmap& out);

 private:
  FontFace() = default;

  std::uint16_t id_ = 0;
  int faceIndex_ = 0;
  hb_blob_t* blob_ = nullptr;
  hb_font_t* shaper_ = nullptr;
  FT_FaceRec_* drawer_ = nullptr;
  int drawerPixelSize_ = 0;
  float unitsPerEm_ = 1000.0f;
  float ascender_ = 0.0f;
  float descender_ = 0.0f;
  float lineGap_ = 0.0f;
};

}  // namespace eng
