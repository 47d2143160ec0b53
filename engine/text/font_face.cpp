/*
 * Opens one face of a font file twice over the same bytes: as a HarfBuzz font for shaping and line
 * metrics, and as a FreeType face for drawing. Opening goes from blob to face index to FreeType
 * face to HarfBuzz font; a failure on the way returns null with a reason, and the destructor
 * releases what was already made. Drawing uses FreeType's single glyph slot and remembers the last
 * pixel size set.
 */
#include "engine/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>

namespace eng {
namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// Ignores case for ASCII letters only, so "noto sans cjk jp" matches "Noto Sans CJK JP". The size
// test comes first because std::equal reads as many bytes of b as a has.
bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

std::string faceName(hb_face_t* face, hb_ot_name_id_t id) {
  char buffer[256];
  // HarfBuzz takes the buffer's size here and gives back the bytes written, without the
  // terminator, so a name over 255 bytes is cut.
  unsigned size = sizeof buffer;
  const unsigned length = hb_ot_name_get_utf8(face, id, hb_language_from_string("en", -1), &size, buffer);
  return length == 0 ? std::string() : std::string(buffer, size);
}

// The index of the face in the file whose family is `family`: the typographic family, or the
// older family name that fonts with only the four classic styles keep alone.
int findFamily(hb_blob_t* blob, std::string_view family, std::string& found) {
  const unsigned count = hb_face_count(blob);
  for (unsigned i = 0; i < count; ++i) {
    hb_face_t* face = hb_face_create(blob, i);
    const std::string typographic = faceName(face, HB_OT_NAME_ID_TYPOGRAPHIC_FAMILY);
    const std::string classic = faceName(face, HB_OT_NAME_ID_FONT_FAMILY);
    hb_face_destroy(face);
    if (sameName(typographic, family) || sameName(classic, family)) return int(i);
    if (!found.empty()) found += ", ";
    found += classic;
  }
  return -1;
}

// The font's scale is its units per em, so the division gives ems: 800 units at 1000 per em is
// 0.8.
float metric(hb_font_t* font, hb_ot_metrics_tag_t tag, float unitsPerEm) {
  hb_position_t value = 0;
  hb_ot_metrics_get_position_with_fallback(font, tag, &value);
  return float(value) / unitsPerEm;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::open(FT_LibraryRec_* library, const std::filesystem::path& file,
                                         std::string_view family, std::uint16_t id, std::string& error) {
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
  if (!blob) {
    std::error_code ec;
    error = std::filesystem::exists(file, ec) ? "cannot read the file" : "no such file";
    return nullptr;
  }
  std::unique_ptr<FontFace> face(new FontFace);
  face->blob_ = blob;
  face->id_ = id;
  if (!family.empty()) {
    std::string families;
    face->faceIndex_ = findFamily(blob, family, families);
    if (face->faceIndex_ < 0) {
      error = "no face of the family \"" + std::string(family) + "\" in it" +
              (families.empty() ? std::string(" (not a font file)") : " (it has: " + families + ")");
      return nullptr;
    }
  }
  unsigned length = 0;
  const char* data = hb_blob_get_data(blob, &length);
  FT_Face drawer = nullptr;
  // FreeType reads the blob's memory in place without copying it, so blob_ has to outlive drawer_.
  if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(data), FT_Long(length), face->faceIndex_, &drawer) != 0) {
    error = "not a font file FreeType can read";
    return nullptr;
  }
  face->drawer_ = drawer;
  hb_face_t* shapingFace = hb_face_create(blob, unsigned(face->faceIndex_));
  face->shaper_ = hb_font_create(shapingFace);
  // The font holds its own reference to the face, so this drops only the local one.
  hb_face_destroy(shapingFace);
  face->unitsPerEm_ = float(std::max(1u, hb_face_get_upem(hb_font_get_face(face->shaper_))));
  face->ascender_ = metric(face->shaper_, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, face->unitsPerEm_);
  face->descender_ = metric(face->shaper_, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, face->unitsPerEm_);
  face->lineGap_ = metric(face->shaper_, HB_OT_METRICS_TAG_HORIZONTAL_LINE_GAP, face->unitsPerEm_);
  return face;
}

// The FreeType face goes before the blob whose bytes it reads. The null tests matter because open
// destroys half-built objects when it fails.
FontFace::~FontFace() {
  if (drawer_) FT_Done_Face(drawer_);
  if (shaper_) hb_font_destroy(shaper_);
  if (blob_) hb_blob_destroy(blob_);
}

// Glyph 0 is the font's missing-glyph shape, so a character mapped to it counts as absent.
bool FontFace::hasGlyph(char32_t c) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(shaper_, c, &glyph) && glyph != 0;
}

bool FontFace::render(std::uint32_t glyph, int pixelSize, GlyphBitmap& out) {
  // The size is remembered only after FreeType accepts it, so a refused size is not taken for the
  // current one.
  if (pixelSize != drawerPixelSize_) {
    if (FT_Set_Pixel_Sizes(drawer_, 0, FT_UInt(pixelSize)) != 0) return false;
    drawerPixelSize_ = pixelSize;
  }
  // Unhinted: glyphs keep the advances the shaper gave, and small marks keep their shape (hinting
  // flattens a tilde at label sizes until it reads as a macron).
  if (FT_Load_Glyph(drawer_, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return false;
  const FT_GlyphSlot slot = drawer_->glyph;
  // A bitmap of no rows passes whatever its mode, so a space succeeds with nothing to draw.
  if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && slot->bitmap.rows != 0) return false;
  out.width = int(slot->bitmap.width);
  out.height = int(slot->bitmap.rows);
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  out.pitch = slot->bitmap.pitch;
  // A negative pitch stores the rows bottom up; point at the top row either way.
  out.rows = slot->bitmap.buffer + (out.pitch < 0 ? std::ptrdiff_t(out.height - 1) * -out.pitch : 0);
  return true;
}

}  // namespace eng
