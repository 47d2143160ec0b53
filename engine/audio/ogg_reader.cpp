/*
 * Decodes a whole Ogg Vorbis file in memory and copies the result into a DecodedSound. The decoder
 * allocates its output with malloc, so every path after the call frees it.
 */
#include "engine/audio/ogg_reader.h"

#include <fmt/format.h>

#include <climits>
#include <cstdlib>

// Debian builds stb_vorbis into libstb; this takes only its declarations.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace eng {

std::optional<DecodedSound> decodeOgg(std::span<const std::uint8_t> bytes, std::string& error) {
  // The decoder takes the length as an int.
  if (bytes.size() > std::size_t(INT_MAX)) {
    error = "too large for an OGG file";
    return std::nullopt;
  }
  int channels = 0;
  int rate = 0;
  short* decoded = nullptr;
  const int frames = stb_vorbis_decode_memory(bytes.data(), int(bytes.size()), &channels, &rate, &decoded);
  if (frames < 0 || !decoded) {
    std::free(decoded);
    error = "not an Ogg Vorbis file, or a damaged one";
    return std::nullopt;
  }
  if (channels != 1 && channels != 2) {
    std::free(decoded);
    error = fmt::format("{} channels (only mono and stereo are read)", channels);
    return std::nullopt;
  }
  DecodedSound out;
  out.sampleRate = rate;
  out.channels = channels;
  // The decoder counts frames, not samples: 1000 stereo frames are 2000 values to copy.
  out.samples.assign(decoded, decoded + std::size_t(frames) * std::size_t(channels));
  std::free(decoded);
  return out;
}

}  // namespace eng
