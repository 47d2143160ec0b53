#pragma once
// A sound clip: decoded 16-bit samples, mono or stereo, at the rate the file was made at. Clips are
// shared and never change once loaded; behaviours hold them as AudioClipRef fields, named in
// content by the clip's name ("EatCoin" is content/sounds/EatCoin.wav or .ogg).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/field_traits.h"

namespace eng {

class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);
  // A clip with no sound, standing in for a file that could not be used.
  static std::shared_ptr<const AudioClip> silent(std::string name);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  // Interleaved when stereo.
  const std::vector<std::int16_t>& samples() const { return samples_; }
  std::size_t frameCount() const { return channels_ > 0 ? samples_.size() / std::size_t(channels_) : 0; }
  // Seconds at pitch 1.
  double duration() const { return sampleRate_ > 0 ? double(frameCount()) / sampleRate_ : 0.0; }

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  std::vector<std::int16_t> samples_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

// A clip field holds a clip name, or null for none. An unknown name is a content error.
template <>
struct FieldTraits<AudioClipRef> {
  static void load(AudioClipRef& out, const Json& j, LoadContext& ctx);
  static Json dump(const AudioClipRef& v) { return v ? Json(v->name()) : Json(nullptr); }
  static void copy(AudioClipRef& to, const AudioClipRef& from, const CloneMap&) { to = from; }
};

}  // namespace eng
