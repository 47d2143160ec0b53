#include "engine/text/shelf_packer.h"

namespace eng {

void ShelfPacker::reset() {
  shelves_.clear();
  nextY_ = 0;
}

std::optional<glm::ivec2> ShelfPacker::place(int w, int h) {
  if (w > width_ || h > height_) return std::nullopt;
  // The lowest shelf with room; one much taller than the rectangle only once the page has no room
  // for a new shelf, since the space above the rectangle is lost.
  Shelf* snug = nullptr;
  Shelf* loose = nullptr;
  for (Shelf& shelf : shelves_) {
    if (shelf.height < h || shelf.used + w > width_) continue;
    Shelf*& pick = shelf.height * 3 <= h * 4 + 3 ? snug : loose;
    if (!pick || shelf.height < pick->height) pick = &shelf;
  }
  Shelf* shelf = snug;
  if (!shelf && nextY_ + h <= height_) {
    shelves_.push_back({nextY_, h, 0});
    nextY_ += h;
    shelf = &shelves_.back();
  }
  if (!shelf) shelf = loose;
  if (!shelf) return std::nullopt;
  const glm::ivec2 corner{shelf->used, shelf->y};
  shelf->used += w;
  return corner;
}

}  // namespace eng
