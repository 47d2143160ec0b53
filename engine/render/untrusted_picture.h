#pragma once
// Decoders for pictures from outside (peers, servers): Debian's libpng and libjpeg-turbo, which are
// maintained and fuzzed upstream, behind checks of the header's size made before any pixel is
// decoded. The game's own content keeps the lighter loader of image_codec.cpp.
#include <cstdint>
#include <span>
#include <string>

#include "engine/render/image.h"

namespace eng::detail {

struct PictureCaps {
  int maxWidth = 0;
  int maxHeight = 0;
  int channels = 4;  // 3 or 4
};

// Both give false with `error` set, and leave `out` untouched, for anything they cannot use.
bool decodeUntrustedPng(std::span<const std::uint8_t> bytes, const PictureCaps& caps, Image& out, std::string& error);
bool decodeUntrustedJpeg(std::span<const std::uint8_t> bytes, const PictureCaps& caps, Image& out, std::string& error);

// The size message both decoders give for a header over the caps.
std::string oversizeMessage(std::uint64_t width, std::uint64_t height, const PictureCaps& caps);

}  // namespace eng::detail
