#pragma once
// One glyph atlas for every font and size: A8 pages that the renderer uploads, glyphs drawn into
// them the first time a text needs them, cached by face, glyph and pixel size.
//
// The atlas is bounded: once it holds `maxPages` pages it is emptied and starts again (a count-up
// that walks through many sizes keeps only the sizes in use). It is emptied between frames when it
// can, so the quads of the frame being drawn keep their glyphs; every emptying increases
// generation(), and a layout made under another generation must be made again.
#include <cstdint>
#include <deque>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/render/image.h"
#include "engine/text/shelf_packer.h"

namespace eng {

class FontFace;
struct GlyphBitmap;

struct AtlasGlyph {
  const Image* page = nullptr;  // null: nothing to draw (a space, or a glyph that cannot be drawn)
  glm::ivec2 size{0};           // pixels
  glm::ivec2 bearing{0};        // left edge right of, top edge above the pen position
  // As CanvasQuad reads them: (0, 0) is the page's bottom-left corner.
  glm::vec2 uvMin{0.0f};
  glm::vec2 uvMax{0.0f};
};

class GlyphAtlas {
 public:
  explicit GlyphAtlas(int pageSize = 1024, int maxPages = 4);

  // The glyph drawn at a pixel size; the reference holds until the next call.
  const AtlasGlyph& glyph(FontFace& face, std::uint32_t glyphId, int pixelSize);
  // Any other coverage picture (an A8 image: the interface's rounded-corner discs) placed beside the
  // glyphs under a key of the caller's, so panels and their text draw from one texture. Like a
  // glyph, it must be asked for again once the generation changed.
  const AtlasGlyph& stamp(std::uint64_t key, const Image& coverage);

  std::uint64_t generation() const { return generation_; }
  // Empties the atlas if it reached its last page during the frame. The frame loop calls it.
  void endFrame();

  int pageSize() const { return pageSize_; }
  int maxPages() const { return maxPages_; }
  std::size_t pageCount() const { return pages_.size(); }
  const Image& page(std::size_t i) const { return pages_[i].image; }
  std::size_t glyphCount() const { return glyphs_.size(); }

 private:
  struct Page {
    Image image;
    ShelfPacker packer;
  };
  bool place(const GlyphBitmap& bitmap, AtlasGlyph& out);
  void placeRestarting(const GlyphBitmap& bitmap, AtlasGlyph& out);
  void empty();

  int pageSize_;
  int maxPages_;
  // Pages are never freed: the renderer knows them by address, and a quad of this frame may
  // still point at one.
  std::deque<Page> pages_;
  std::size_t pagesInUse_ = 0;
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
  std::unordered_map<std::uint64_t, AtlasGlyph> stamps_;
  std::uint64_t generation_ = 1;
  bool emptyAtFrameEnd_ = false;
  bool toldTooLarge_ = false;
};

}  // namespace eng
