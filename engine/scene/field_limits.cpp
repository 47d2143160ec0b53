/*
 * Checks authored JSON numbers against a field's declared limits, descending into nested lists and
 * throwing a FieldError at the first violation. Values that are neither numbers nor lists pass
 * untouched.
 */
#include "engine/scene/field_limits.h"

#include <cmath>
#include <fmt/format.h>

namespace eng {
namespace {

std::string allowed(const FieldLimits& l) {
  if (std::isinf(l.max)) return fmt::format("a number of at least {}", l.min);
  if (std::isinf(l.min)) return fmt::format("a number of at most {}", l.max);
  return fmt::format("a number from {} to {}", l.min, l.max);
}

bool allNumbers(const Json& j) {
  for (const Json& x : j)
    if (!x.is_number()) return false;
  return true;
}

}  // namespace

void FieldLimits::check(const Json& j) const {
  if (j.is_number()) {
    const double v = j.get<double>();
    if (v < min || v > max) throw FieldError("expected " + allowed(*this) + ", not " + j.dump());
    return;
  }
  if (!j.is_array()) return;
  // Order is tested only on a list made up of numbers: [[1, 2], [5, 3]] skips it at the outer
  // level, then fails when the recursion reaches [5, 3]. Equal neighbours pass.
  if (ascending && j.size() >= 2 && allNumbers(j))
    for (std::size_t i = 1; i < j.size(); ++i)
      if (j[i - 1].get<double>() > j[i].get<double>())
        throw FieldError("the range " + j.dump() +
                         " runs backwards; a range is [from, to] with from no greater than to");
  for (std::size_t i = 0; i < j.size(); ++i) {
    try {
      check(j[i]);
    } catch (const FieldError& e) {
      // Each nesting level prepends its index, giving "item 1: item 0: ...".
      throw FieldError("item " + std::to_string(i) + ": " + e.what());
    }
  }
}

}  // namespace eng
