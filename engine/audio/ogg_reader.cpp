#include "engine/audio/ogg_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include <vorbis/vorbisfile.h>

namespace eng {
namespace {

// About nine minutes of 44.1 kHz stereo: a file that decodes to more is refused, not decoded until
// the memory runs out (a few bytes of Vorbis can stand for a long silence).
constexpr std::size_t kMaxSamples = std::size_t{48} << 20;

// libvorbisfile reads through these from the bytes in memory.
struct MemoryFile {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};

std::size_t readMemory(void* into, std::size_t size, std::size_t count, void* source) {
  auto* file = static_cast<MemoryFile*>(source);
  const std::size_t wanted = size * count;
  const std::size_t n = std::min(wanted, file->bytes.size() - file->at);
  std::memcpy(into, file->bytes.data() + file->at, n);
  file->at += n;
  return size == 0 ? 0 : n / size;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* file = static_cast<MemoryFile*>(source);
  const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(file->at) : ogg_int64_t(file->bytes.size());
  const ogg_int64_t to = base + offset;
  if (to < 0 || to > ogg_int64_t(file->bytes.size())) return -1;
  file->at = std::size_t(to);
  return 0;
}

long tellMemory(void* source) { return long(static_cast<MemoryFile*>(source)->at); }

}  // namespace

std::optional<DecodedSound> decodeOgg(std::span<const std::uint8_t> bytes, std::string& error) {
  if (bytes.size() > std::size_t(INT_MAX)) {
    error = "too large for an OGG file";
    return std::nullopt;
  }
  MemoryFile file{bytes};
  OggVorbis_File vorbis;
  const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
  if (ov_open_callbacks(&file, &vorbis, nullptr, 0, callbacks) != 0) {
    error = "not an Ogg Vorbis file, or a damaged one";
    return std::nullopt;
  }
  const vorbis_info* info = ov_info(&vorbis, -1);
  DecodedSound out;
  out.channels = info ? info->channels : 0;
  out.sampleRate = info && info->rate > 0 && info->rate <= INT_MAX ? int(info->rate) : 0;
  if (out.channels != 1 && out.channels != 2) {
    error = fmt::format("{} channels (only mono and stereo are read)", out.channels);
  } else if (out.sampleRate == 0) {
    error = "no usable sample rate";
  } else {
    char block[8192];
    int section = 0;
    // Signed 16-bit little-endian samples, as the WAV reader gives them.
    for (long n; (n = ov_read(&vorbis, block, sizeof block, 0, 2, 1, &section)) != 0;) {
      if (n == OV_HOLE) continue;  // a gap in the stream: the decoder goes on after it
      if (n < 0) {
        error = "a damaged Ogg Vorbis stream";
        break;
      }
      if (out.samples.size() + std::size_t(n) / 2 > kMaxSamples) {
        error = fmt::format("decodes to more than {} samples", kMaxSamples);
        break;
      }
      const std::size_t at = out.samples.size();
      out.samples.resize(at + std::size_t(n) / 2);
      std::memcpy(out.samples.data() + at, block, std::size_t(n) / 2 * 2);
    }
  }
  ov_clear(&vorbis);
  if (!error.empty()) return std::nullopt;
  return out;
}

}  // namespace eng
