/*
 * Caches drawn glyphs and other coverage pictures in shared pages. A miss packs the bitmap into
 * the first page with room, copies it there and stores an entry with its texture coordinates. When
 * the pages run out everything is dropped at once, at the end of the frame if the last page holds
 * out that long, otherwise in the middle of it, and the generation goes up.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>

#include "engine/base/log.h"
#include "engine/text/font_face.h"

namespace eng {
namespace {

// Glyphs are kept a pixel apart, so filtering never bleeds a neighbour in.
constexpr int padding = 1;

// The face id takes the top 16 bits, the pixel size the next 16 and the glyph the low 32: face 2,
// size 20, glyph 5 gives 0x0002001400000005.
std::uint64_t keyOf(const FontFace& face, std::uint32_t glyph, int pixelSize) {
  return (std::uint64_t(face.id()) << 48) | (std::uint64_t(std::uint16_t(pixelSize)) << 32) | glyph;
}

}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize, int maxPages) : pageSize_(std::max(16, pageSize)), maxPages_(std::max(1, maxPages)) {}

const AtlasGlyph& GlyphAtlas::glyph(FontFace& face, std::uint32_t glyphId, int pixelSize) {
  const std::uint64_t key = keyOf(face, glyphId, pixelSize);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

  AtlasGlyph entry;
  GlyphBitmap bitmap;
  if (face.render(glyphId, pixelSize, bitmap) && bitmap.width > 0 && bitmap.height > 0) {
    placeRestarting(bitmap, entry);
  }
  // Inserted only after placing, since placing may clear glyphs_. A glyph that could not be drawn
  // is stored with a null page, so later requests do not try it again.
  return glyphs_.emplace(key, entry).first->second;
}

// A known key returns its entry without a look at coverage, so a different picture needs a
// different key.
const AtlasGlyph& GlyphAtlas::stamp(std::uint64_t key, const Image& coverage) {
  if (auto it = stamps_.find(key); it != stamps_.end()) return it->second;
  AtlasGlyph entry;
  if (coverage.channels == 1 && coverage.width > 0 && coverage.height > 0) {
    GlyphBitmap bitmap;
    bitmap.width = coverage.width;
    bitmap.height = coverage.height;
    bitmap.pitch = coverage.width;
    bitmap.rows = coverage.pixels.data();
    placeRestarting(bitmap, entry);
  }
  return stamps_.emplace(key, entry).first->second;
}

void GlyphAtlas::placeRestarting(const GlyphBitmap& bitmap, AtlasGlyph& out) {
  if (place(bitmap, out)) return;
  // Full: start again. Quads already made this frame may lose their glyph for one frame.
  empty();
  place(bitmap, out);
}

bool GlyphAtlas::place(const GlyphBitmap& bitmap, AtlasGlyph& out) {
  // A 10x12 glyph takes a 12x14 cell, and its pixels start one in from the cell's corner.
  const int cellW = bitmap.width + 2 * padding;
  const int cellH = bitmap.height + 2 * padding;
  if (cellW > pageSize_ || cellH > pageSize_) {
    if (!toldTooLarge_) {
      toldTooLarge_ = true;
      log::warning("text: a glyph of {}x{} pixels is larger than a glyph atlas page; such glyphs are not drawn",
                   bitmap.width, bitmap.height);
    }
    return true;  // nothing to draw, and nothing to empty the atlas for
  }
  std::optional<glm::ivec2> corner;
  std::size_t index = 0;
  for (; index < pagesInUse_ && !corner; ++index) corner = pages_[index].packer.place(cellW, cellH);
  if (!corner) {
    if (pagesInUse_ == std::size_t(maxPages_)) return false;
    if (pagesInUse_ == pages_.size()) {
      pages_.push_back({Image{}, ShelfPacker(pageSize_, pageSize_)});
      pages_.back().image.resize(pageSize_, pageSize_, 1);
    }
    ++pagesInUse_;
    // The last page is the reserve that lasts until the frame ends.
    if (pagesInUse_ == std::size_t(maxPages_) && maxPages_ > 1) emptyAtFrameEnd_ = true;
    // One past the page used, as the search loop above also leaves it, so index - 1 is right in
    // both cases.
    index = pagesInUse_;
    corner = pages_[index - 1].packer.place(cellW, cellH);
    if (!corner) return false;
  }
  Page& page = pages_[index - 1];
  const glm::ivec2 at = *corner + glm::ivec2(padding);
  for (int row = 0; row < bitmap.height; ++row) {
    std::memcpy(&page.image.pixels[std::size_t(at.y + row) * std::size_t(pageSize_) + std::size_t(at.x)],
                bitmap.rows + std::ptrdiff_t(row) * bitmap.pitch, std::size_t(bitmap.width));
  }
  page.image.touch();
  const float size = float(pageSize_);
  out.page = &page.image;
  out.size = {bitmap.width, bitmap.height};
  out.bearing = {bitmap.left, bitmap.top};
  // Rows count from the top but v from the bottom, so the glyph's top edge has the larger v: at.y
  // 1 and height 10 on a 1024 page run from 1 - 11/1024 to 1 - 1/1024.
  out.uvMin = {float(at.x) / size, 1.0f - float(at.y + bitmap.height) / size};
  out.uvMax = {float(at.x + bitmap.width) / size, 1.0f - float(at.y) / size};
  return true;
}

void GlyphAtlas::empty() {
  glyphs_.clear();
  stamps_.clear();
  for (std::size_t i = 0; i < pagesInUse_; ++i) {
    Page& page = pages_[i];
    // Cleared because place writes only the glyph's own pixels, and old ones would show in the
    // padding of new cells.
    std::fill(page.image.pixels.begin(), page.image.pixels.end(), std::uint8_t(0));
    page.image.touch();
    page.packer.reset();
  }
  pagesInUse_ = 0;
  emptyAtFrameEnd_ = false;
  ++generation_;
}

void GlyphAtlas::endFrame() {
  if (emptyAtFrameEnd_) empty();
}

}  // namespace eng
