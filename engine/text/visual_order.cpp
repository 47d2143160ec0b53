/*
 * Finds the range of levels in one pass, then reverses stretches in place.
 */
#include "engine/text/visual_order.h"

#include <algorithm>

namespace eng {

void toVisualOrder(std::vector<RunPiece>& pieces) {
  std::uint8_t highest = 0;
  // Stays 255 when no level is odd, so a purely left-to-right line is left untouched.
  std::uint8_t lowestOdd = 255;
  for (const RunPiece& piece : pieces) {
    highest = std::max(highest, piece.level);
    if (piece.level & 1) lowestOdd = std::min(lowestOdd, piece.level);
  }
  // Pieces A B C D at levels 0 1 2 1: level 2 reverses C alone, level 1 reverses B C D, giving A D
  // C B.
  for (int level = highest; level >= int(lowestOdd); --level) {
    for (auto it = pieces.begin(); it != pieces.end();) {
      if (it->level < level) {
        ++it;
        continue;
      }
      auto stretchEnd = std::find_if(it, pieces.end(), [&](const RunPiece& p) { return p.level < level; });
      std::reverse(it, stretchEnd);
      it = stretchEnd;
    }
  }
}

}  // namespace eng
