/*
 * Converts a range between its authored JSON, one number or a [min, max] pair, and two floats,
 * refusing a reversed pair.
 */
#include "engine/anim/float_range.h"

namespace eng {

void FieldTraits<FloatRange>::load(FloatRange& out, const Json& j, LoadContext&) {
  if (j.is_number()) {
    out = FloatRange(readFloat(j));
    return;
  }
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    throw FieldError("expected a number or a range [min, max]");
  out = FloatRange(readFloat(j[0]), readFloat(j[1]));
  if (out.max < out.min) throw FieldError("a range [min, max] needs min no greater than max");
}

Json FieldTraits<FloatRange>::dump(const FloatRange& v) {
  // Equal ends go back to the single number, so [2, 2] dumps as 2.
  if (v.min == v.max) return v.min;
  return Json::array({v.min, v.max});
}

}  // namespace eng
