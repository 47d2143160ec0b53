#include "engine/audio/sound_history.h"

#include <cmath>

namespace eng {
namespace {
// Four decimals read well in a dump and keep float noise (0.7900000214) out of it.
double rounded(float v) { return std::round(double(v) * 10000.0) / 10000.0; }
}  // namespace

void SoundHistory::record(const AudioClipRef& clip, const VoiceSettings& settings) {
  entries_[next_] = Entry{clip, settings};
  next_ = (next_ + 1) % capacity;
  if (count_ < capacity) ++count_;
}

Json SoundHistory::toJson() const {
  Json list = Json::array();
  const std::size_t first = (next_ + capacity - count_) % capacity;
  for (std::size_t i = 0; i < count_; ++i) {
    const Entry& e = entries_[(first + i) % capacity];
    list.push_back({{"clip", e.clip->name()},
                    {"pitch", rounded(e.settings.pitch)},
                    {"gain", rounded(e.settings.gain)},
                    {"loop", e.settings.loop}});
  }
  return list;
}

}  // namespace eng
