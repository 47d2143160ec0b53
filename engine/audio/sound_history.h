#pragma once
// The last sounds started, for the state dump: scripts and tests check what was played.
#include <array>
#include <cstddef>

#include "engine/audio/audio_backend.h"

namespace eng {

class SoundHistory {
 public:
  static constexpr std::size_t capacity = 16;

  void record(const AudioClipRef& clip, const VoiceSettings& settings);
  std::size_t size() const { return count_; }
  // Oldest first: [{"clip": name, "pitch": p, "gain": g, "loop": b}, ...]
  Json toJson() const;

 private:
  struct Entry {
    AudioClipRef clip;
    VoiceSettings settings;
  };
  std::array<Entry, capacity> entries_;
  std::size_t next_ = 0;
  std::size_t count_ = 0;
};

}  // namespace eng
