#pragma once
// A value of one to four numbers keyed in time: read between two keys along a straight line, or
// held at the earlier key until the next one (a step curve; true/false keys always step).
//
// Authored as a list of [time, value] pairs, times never going back:
//   [[0, 0.0], [0.25, 1.0]]                    numbers
//   [[0, [0, 0, 0]], [0.5, [0, 1.5, 0]]]       lists of 2 to 4 numbers
//   [[0, "#FFFFFF00"], [0.3, "#FFFFFFFF"]]     colours "#RRGGBB" or "#RRGGBBAA" (four numbers)
//   [[0, true], [0.9, false]]                  true/false
// Two keys at one time make an instant jump.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/scene/field_traits.h"

namespace eng {

class KeyCurve {
 public:
  // Throws AssetError naming the path of the key that is wrong.
  static KeyCurve parse(const Json& keys, const std::string& path, bool step = false);

  // How many numbers each key holds (1 to 4); true/false keys hold one.
  int width() const { return width_; }
  bool holdsFlags() const { return flags_; }
  bool step() const { return step_ || flags_; }
  float lastTime() const { return times_.empty() ? 0.0f : times_.back(); }

  // The value at `time`: before the first key the first value, after the last the last value.
  // An empty curve gives `fallback`.
  glm::vec4 evaluate(float time, const glm::vec4& fallback = glm::vec4(0.0f)) const;
  // The keys in their authored form.
  Json toJson() const;

 private:
  std::vector<float> times_;
  std::vector<glm::vec4> values_;
  int width_ = 0;
  bool flags_ = false;
  bool step_ = false;
};

// A curve as a field of a component (a particle's size or colour over its life): keys of exactly
// `Width` numbers, 1 for a size, 4 (or colours) for a colour. An empty curve stands for "no change".
template <int Width>
struct CurveField {
  KeyCurve curve;
};

// Throws FieldError unless `j` is a curve whose keys hold `width` numbers.
KeyCurve readCurveField(const Json& j, int width);

template <int Width>
struct FieldTraits<CurveField<Width>> {
  static void load(CurveField<Width>& out, const Json& j, LoadContext&) { out.curve = readCurveField(j, Width); }
  static Json dump(const CurveField<Width>& v) { return v.curve.toJson(); }
  static void copy(CurveField<Width>& to, const CurveField<Width>& from, const CloneMap&) { to = from; }
};

}  // namespace eng
