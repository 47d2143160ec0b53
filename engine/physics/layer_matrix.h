#pragma once
// Which layers collide with which: one bit row per layer, kept symmetric. Everything collides with
// everything until told otherwise.
#include <array>

namespace eng {

class LayerMatrix {
 public:
  static constexpr int layerCount = 32;

  LayerMatrix() { reset(); }
  void reset() { rows_.fill(~0u); }
  bool collides(int a, int b) const { return valid(a) && valid(b) && (rows_[unsigned(a)] >> unsigned(b) & 1u); }
  void set(int a, int b, bool collide) {
    if (!valid(a) || !valid(b)) return;
    setBit(a, b, collide);
    setBit(b, a, collide);
  }
  // The layers one layer collides with, as mask bits.
  unsigned row(int layer) const { return valid(layer) ? rows_[unsigned(layer)] : 0u; }

 private:
  static bool valid(int layer) { return layer >= 0 && layer < layerCount; }
  void setBit(int row, int column, bool on) {
    const unsigned bit = 1u << unsigned(column);
    rows_[unsigned(row)] = on ? rows_[unsigned(row)] | bit : rows_[unsigned(row)] & ~bit;
  }
  std::array<unsigned, layerCount> rows_;
};

}  // namespace eng
