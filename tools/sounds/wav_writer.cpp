/*
 * Builds the complete file image in memory, a 44-byte header followed by the samples, then writes
 * it out in one go. Numbers are split into bytes by shifting, low byte first as WAV requires,
 * whatever the byte order of the host.
 */
#include "tools/sounds/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace soundgen {
namespace {

void put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
  b.push_back(std::uint8_t(v));
  b.push_back(std::uint8_t(v >> 8));
}
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  put16(b, v & 0xffff);
  put16(b, v >> 16);
}
void putId(std::vector<std::uint8_t>& b, const char* id) { b.insert(b.end(), id, id + 4); }

}  // namespace

bool writeWav(const std::filesystem::path& file, std::span<const float> samples, int sampleRate, std::string& error) {
  const auto dataBytes = std::uint32_t(samples.size() * 2);
  std::vector<std::uint8_t> b;
  b.reserve(44 + dataBytes);
  putId(b, "RIFF");
  // The RIFF size leaves out its own 8 leading bytes: 100 samples make 200 data bytes and a size
  // of 236.
  put32(b, 36 + dataBytes);
  putId(b, "WAVE");
  putId(b, "fmt ");
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, std::uint32_t(sampleRate));
  put32(b, std::uint32_t(sampleRate) * 2);
  put16(b, 2);
  put16(b, 16);
  putId(b, "data");
  put32(b, dataBytes);
  for (float x : samples) {
    // Clamping comes before scaling, so an overshoot stays at ±32767 instead of wrapping to the
    // opposite sign.
    const long v = std::lround(std::clamp(double(x), -1.0, 1.0) * 32767.0);
    put16(b, std::uint32_t(std::uint16_t(std::int16_t(v))));
  }

  std::filesystem::path partial = file;
  partial += ".partial";
  {
    // The inner scope closes the stream before the rename, which some platforms refuse on an open
    // file.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    if (!out.flush()) {
      error = "cannot write " + partial.string();
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(partial, file, ec);
  if (ec) {
    error = "cannot write " + file.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace soundgen
