#pragma once
// JPEG encoding through libjpeg-turbo. A JpegEncoder keeps its compressor between pictures, so a
// picture sent ten times a second costs no set-up each time.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/image.h"

namespace eng {

class JpegEncoder {
 public:
  JpegEncoder();
  ~JpegEncoder();
  JpegEncoder(const JpegEncoder&) = delete;
  JpegEncoder& operator=(const JpegEncoder&) = delete;

  // RGB, RGBA (alpha dropped) or A8 (grey) rows from the top; quality 1..100 (75 is the usual
  // default). False, with `out` empty, for an empty or malformed image.
  bool encode(const Image& image, std::vector<std::uint8_t>& out, int quality = 75);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// One picture, with an encoder of its own.
bool encodeJpeg(const Image& image, std::vector<std::uint8_t>& out, int quality = 75);

}  // namespace eng
