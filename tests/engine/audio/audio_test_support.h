#pragma once
// Small helpers shared by the sound tests.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"

namespace audio_test {

inline const char* fixtures() { return VELLORAN_TEST_DIR "/fixtures"; }

// A mono sine clip made in memory.
inline eng::AudioClipRef sineClip(std::string name, double seconds, int rate = 8000, double amplitude = 0.5,
                                  double freq = 440.0) {
  std::vector<std::int16_t> samples(std::size_t(seconds * rate));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = std::int16_t(std::lround(amplitude * 32767.0 * std::sin(6.283185307179586 * freq * double(i) / rate)));
  return std::make_shared<const eng::AudioClip>(std::move(name), rate, 1, std::move(samples));
}

// How many of the backend's voices are sounding.
inline int soundingVoices(eng::AudioSystem& audio) {
  int n = 0;
  for (int i = 0; i < audio.backend().voiceCount(); ++i) n += audio.backend().isPlaying(i) ? 1 : 0;
  return n;
}

// Lines of captured log output that contain `text`.
inline int linesWith(const std::string& log, const std::string& text) {
  int n = 0;
  std::size_t start = 0;
  while (start < log.size()) {
    std::size_t end = log.find('\n', start);
    if (end == std::string::npos) end = log.size();
    if (log.substr(start, end - start).find(text) != std::string::npos) ++n;
    start = end + 1;
  }
  return n;
}

}  // namespace audio_test
