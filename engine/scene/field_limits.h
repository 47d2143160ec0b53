#pragma once
// Limits a class declares on an authored number field, checked when content sets the field:
//
//   c.field("percentShow", &Barrier::percentShow).within(0, 100)
//   c.field("totalObject", &Pool::totalObject).atLeast(0)
//   c.field("timeChange", &Fence::timeChange).atLeast(0).ascending()   // [from, to] of a draw
//
// Every number of a list or a vector is held to them.
#include <limits>

#include "engine/scene/field_traits.h"

namespace eng {

// How far from the origin a place or a length in the world may be authored; beyond it single
// precision no longer resolves a centimetre, and physics and the bend come apart.
inline constexpr float kMaxWorldDistance = 100000.0f;

struct FieldLimits {
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();
  // A [from, to] pair that a behaviour draws from or runs along: from must not exceed to.
  bool ascending = false;

  // Throws FieldError naming the number that is out and the limits.
  void check(const Json& j) const;
};

}  // namespace eng
