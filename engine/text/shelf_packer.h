#pragma once
// Packs rectangles into one page in shelves: rows of rectangles of about the same height. Glyphs
// of one size have similar heights, so a page serving many sizes wastes little.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

class ShelfPacker {
 public:
  ShelfPacker(int width, int height) : width_(width), height_(height) {}
  void reset();
  // The top-left corner (rows from the top) of a free w×h area; nothing when the page is full.
  std::optional<glm::ivec2> place(int w, int h);

 private:
  struct Shelf {
    int y;
    int height;
    int used;
  };
  int width_;
  int height_;
  int nextY_ = 0;
  std::vector<Shelf> shelves_;
};

}  // namespace eng
