#pragma once
// A number drawn afresh each time from [min, max]: a particle's lifetime, speed or size. Authored
// as one number (always that) or as [min, max].
#include "engine/scene/field_traits.h"
#include "engine/time/random.h"

namespace eng {

struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;
  FloatRange() = default;
  FloatRange(float value) : min(value), max(value) {}  // NOLINT: a plain number is a range of one
  FloatRange(float lo, float hi) : min(lo), max(hi) {}
  float draw(Random& random) const { return min == max ? min : random.range(min, max); }
};

template <>
struct FieldTraits<FloatRange> {
  static void load(FloatRange& out, const Json& j, LoadContext& ctx);
  static Json dump(const FloatRange& v);
  static void copy(FloatRange& to, const FloatRange& from, const CloneMap&) { to = from; }
};

}  // namespace eng
