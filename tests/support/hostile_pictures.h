#pragma once
// Pictures made to break a decoder, for the tests of the picture decoder and of the rows that
// download pictures.
#include <cstdint>
#include <vector>

namespace eng::testing {

// A PNG of the given size, every pixel the same.
std::vector<std::uint8_t> plainPng(int width, int height);
// A small PNG whose header (with a correct checksum) claims the given size.
std::vector<std::uint8_t> pngClaiming(std::uint32_t width, std::uint32_t height);
// A JPEG written by the game's encoder whose frame header claims the given size.
std::vector<std::uint8_t> jpegClaiming(std::uint16_t width, std::uint16_t height);
// A grey JPEG written by libjpeg with a first pass and `refinements` successive-approximation
// passes over each of the 63 AC coefficients, one scan each; 0 gives libjpeg's usual progressive
// picture of ten scans. 3 makes the 253 scans of a "JPEG bomb".
std::vector<std::uint8_t> progressiveJpeg(int side, int refinements);
std::vector<std::uint8_t> firstHalf(const std::vector<std::uint8_t>& bytes);

}  // namespace eng::testing
