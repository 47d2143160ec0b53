/*
 * Decodes a WAV file held in memory into 16-bit samples. decodeWav walks the chunks, has
 * readFormat check each fmt chunk, remembers where the data chunk lies and converts the samples
 * once the walk is over, so the two chunks may come in either order. readFormat refuses what the
 * conversion cannot handle, and the conversion relies on that. A failure returns nullopt with a
 * message in `error`.
 */
#include "engine/audio/wav_reader.h"

#include <fmt/format.h>

#include <cstring>

namespace eng {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// WAV numbers are little-endian; putting them together from bytes works at any alignment and on
// any host byte order.
std::uint16_t u16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
std::uint32_t u32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
bool isId(const std::uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }
// The id goes into an error message, so bytes outside printable ASCII are shown as question marks.
std::string idText(const std::uint8_t* p) {
  std::string s(reinterpret_cast<const char*>(p), 4);
  for (char& c : s)
    if (c < 0x20 || c > 0x7e) c = '?';
  return s;
}

struct Format {
  std::uint16_t tag = 0;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bits = 0;
};

std::optional<Format> readFormat(std::span<const std::uint8_t> body, std::string& error) {
  // The fields read below without a size test of their own end at byte 16.
  if (body.size() < 16) {
    error = fmt::format("the fmt chunk is {} bytes, expected at least 16", body.size());
    return std::nullopt;
  }
  Format f;
  f.tag = u16(&body[0]);
  f.channels = u16(&body[2]);
  f.sampleRate = u32(&body[4]);
  f.blockAlign = u16(&body[12]);
  f.bits = u16(&body[14]);
  // The extensible header names the real format in the first two bytes of its sub-format GUID.
  if (f.tag == kFormatExtensible && body.size() >= 40) f.tag = u16(&body[24]);
  if (f.tag != kFormatPcm) {
    error = fmt::format("sample format {} is not PCM (only 8- and 16-bit PCM is read)", f.tag);
    return std::nullopt;
  }
  if (f.channels != 1 && f.channels != 2) {
    error = fmt::format("{} channels (only mono and stereo are read)", f.channels);
    return std::nullopt;
  }
  if (f.bits != 8 && f.bits != 16) {
    error = fmt::format("{}-bit samples (only 8- and 16-bit are read)", f.bits);
    return std::nullopt;
  }
  if (f.sampleRate == 0 || f.sampleRate > 384000) {
    error = fmt::format("sample rate {} Hz is out of range", f.sampleRate);
    return std::nullopt;
  }
  // 16-bit stereo must give 2 * 16 / 8 = 4. Channels and bits are checked by now, so a match also
  // means blockAlign is at least 1 and decodeWav can divide by it.
  if (f.blockAlign != f.channels * f.bits / 8) {
    error = fmt::format("block align {} does not match {} channels of {} bits", f.blockAlign, f.channels, f.bits);
    return std::nullopt;
  }
  return f;
}

}  // namespace

std::optional<DecodedSound> decodeWav(std::span<const std::uint8_t> bytes, std::string& error) {
  if (bytes.size() < 12 || !isId(&bytes[0], "RIFF") || !isId(&bytes[8], "WAVE")) {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  std::optional<Format> format;
  std::span<const std::uint8_t> data;
  bool haveData = false;
  // The RIFF size is often wrong in files from streaming writers, so the chunks are walked to the
  // real end of the bytes instead.
  std::size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    const std::uint8_t* header = &bytes[pos];
    const std::size_t length = u32(header + 4);
    const std::size_t body = pos + 8;
    // The loop test keeps body within the bytes, so this subtraction cannot wrap, while body +
    // length could where size_t has 32 bits.
    if (length > bytes.size() - body) {
      error = fmt::format("the \"{}\" chunk is cut short ({} of {} bytes)", idText(header), bytes.size() - body, length);
      return std::nullopt;
    }
    const auto chunk = bytes.subspan(body, length);
    if (isId(header, "fmt ")) {
      format = readFormat(chunk, error);
      if (!format) return std::nullopt;
    } else if (isId(header, "data")) {
      data = chunk;
      haveData = true;
    }
    pos = body + length + (length & 1);  // chunks are padded to an even size
  }
  if (!format) {
    error = "no fmt chunk";
    return std::nullopt;
  }
  if (!haveData) {
    error = "no data chunk";
    return std::nullopt;
  }

  DecodedSound out;
  out.sampleRate = int(format->sampleRate);
  out.channels = format->channels;
  // A partial frame at the end is dropped rather than read past.
  const std::size_t frames = data.size() / format->blockAlign;
  // 10 data bytes with a block align of 4 make 2 frames, which is 4 samples in stereo.
  const std::size_t count = frames * format->channels;
  out.samples.resize(count);
  // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and 255
  // becomes 32512.
  if (format->bits == 8) {
    for (std::size_t i = 0; i < count; ++i) out.samples[i] = std::int16_t((int(data[i]) - 128) * 256);
  } else {
    for (std::size_t i = 0; i < count; ++i) out.samples[i] = std::int16_t(u16(&data[2 * i]));
  }
  return out;
}

}  // namespace eng
