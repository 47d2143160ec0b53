#pragma once
// Samples as they come out of a sound file, before they become a named clip.
#include <cstdint>
#include <vector>

namespace eng {

struct DecodedSound {
  int sampleRate = 0;
  int channels = 0;
  // 16-bit, interleaved when stereo.
  std::vector<std::int16_t> samples;
};

}  // namespace eng
