#pragma once
// The order runs of a line are drawn in, left to right, from their embedding levels.
#include <cstdint>
#include <vector>

namespace eng {

// The part of a run that falls on one line.
struct RunPiece {
  std::uint32_t run;
  std::uint32_t begin;
  std::uint32_t end;
  std::uint8_t level;
};

// Reorders the pieces of one line, given in logical order, into visual order: from the highest
// level down to the lowest odd one, every stretch at that level or above is reversed.
void toVisualOrder(std::vector<RunPiece>& pieces);

}  // namespace eng
