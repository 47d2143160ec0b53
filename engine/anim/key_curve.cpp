/*
 * Turns authored [time, value] keys into two parallel arrays, times and four-component values,
 * then reads values from them at a given time or writes them back as JSON. Parsing sets the rules
 * that evaluation leans on: times start at 0 or later and never fall, and the keys share one width
 * and kind. Narrow values fill the leading components, so one interpolation serves every width.
 * Component fields use the same parser, with its error turned into a FieldError.
 */
#include "engine/anim/key_curve.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/json_reading.h"

namespace eng {
namespace {

// Colours are read as content fields read them; that reader needs no tree to resolve against.
class NoTree final : public LoadContext {
 public:
  GameObject* resolvePath(std::string_view) override { return nullptr; }
  GameObject* findTemplate(std::string_view) override { return nullptr; }
};

struct KeyValue {
  glm::vec4 value{0.0f};
  int width = 0;
  bool flag = false;
};

KeyValue readKeyValue(const Json& j, const std::string& path) {
  KeyValue k;
  if (j.is_boolean()) {
    k.value.x = j.get<bool>() ? 1.0f : 0.0f;
    k.width = 1;
    k.flag = true;
  } else if (j.is_number()) {
    k.value.x = readNumber(j, path);
    k.width = 1;
  } else if (j.is_string()) {
    NoTree none;
    try {
      FieldTraits<glm::vec4>::load(k.value, j, none);
    } catch (const std::exception&) {
      throw AssetError(path, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    // A colour counts as four numbers even when written without alpha, so colours and lists of
    // four may mix in one track.
    k.width = 4;
  } else if (j.is_array() && j.size() >= 2 && j.size() <= 4) {
    for (std::size_t i = 0; i < j.size(); ++i) k.value[int(i)] = readNumber(j[i], path + "/" + std::to_string(i));
    k.width = int(j.size());
  } else {
    throw AssetError(path, "expected a number, true or false, a list of 2 to 4 numbers or a colour \"#RRGGBBAA\"");
  }
  return k;
}

}  // namespace

KeyCurve KeyCurve::parse(const Json& keys, const std::string& path, bool step) {
  expectList(keys, path);
  if (keys.empty()) throw AssetError(path, "expected at least one key [time, value]");
  KeyCurve curve;
  curve.step_ = step;
  curve.times_.reserve(keys.size());
  curve.values_.reserve(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::string at = path + "/" + std::to_string(i);
    const Json& key = keys[i];
    if (!key.is_array() || key.size() != 2) throw AssetError(at, "expected a key [time, value]");
    const float time = readNumber(key[0], at + "/0");
    if (time < 0.0f) throw AssetError(at + "/0", "a key's time cannot be below 0");
    if (!curve.times_.empty() && time < curve.times_.back())
      throw AssetError(at + "/0", "keys must be in time order; this one comes before the key above it");
    const KeyValue value = readKeyValue(key[1], at + "/1");
    // The first key fixes the kind for the rest. The flag is compared as well as the width,
    // because true and 1 both have width 1 but differ in how they step and are written back.
    if (i == 0) {
      curve.width_ = value.width;
      curve.flags_ = value.flag;
    } else if (value.width != curve.width_ || value.flag != curve.flags_) {
      throw AssetError(at + "/1", "every key of a track holds the same kind of value as the first key");
    }
    curve.times_.push_back(time);
    curve.values_.push_back(value.value);
  }
  return curve;
}

glm::vec4 KeyCurve::evaluate(float time, const glm::vec4& fallback) const {
  if (times_.empty()) return fallback;
  // Past these two exits the time lies between the first and last keys, so the search below finds
  // an index that has a key on both sides.
  if (time <= times_.front()) return values_.front();
  if (time >= times_.back()) return values_.back();
  // The first key after `time`; of two keys at one time the later one wins from that time on.
  const auto next = std::size_t(std::upper_bound(times_.begin(), times_.end(), time) - times_.begin());
  const float t0 = times_[next - 1];
  const float t1 = times_[next];
  if (step() || t1 <= t0) return values_[next - 1];
  // With keys at 1 and 3, time 1.5 gives a weight of 0.5 / 2 = 0.25, a quarter of the way to the
  // later value.
  return glm::mix(values_[next - 1], values_[next], (time - t0) / (t1 - t0));
}

Json KeyCurve::toJson() const {
  Json keys = Json::array();
  for (std::size_t i = 0; i < times_.size(); ++i) {
    Json value;
    if (flags_) {
      value = values_[i].x >= 0.5f;
    } else if (width_ == 1) {
      value = values_[i].x;
    } else {
      // The curve does not keep which form was authored, so a colour comes back as a list of four
      // numbers.
      value = Json::array();
      for (int c = 0; c < width_; ++c) value.push_back(values_[i][c]);
    }
    keys.push_back(Json::array({times_[i], std::move(value)}));
  }
  return keys;
}

KeyCurve readCurveField(const Json& j, int width) {
  KeyCurve curve;
  try {
    curve = KeyCurve::parse(j, "");
  } catch (const AssetError& e) {
    throw FieldError(e.what());
  }
  // True/false keys have width 1 too, so the width test alone would accept them for a size.
  if (curve.holdsFlags() || curve.width() != width)
    throw FieldError(width == 1 ? "expected keys [time, number]"
                                : fmt::format("expected keys [time, colour] or [time, [{} numbers]]", width));
  return curve;
}

}  // namespace eng
