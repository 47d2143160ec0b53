#pragma once
// Pictures in from PNG and JPEG and out to PNG: screenshots, pictures from peers and servers and
// the textures of materials (JPEG out is engine/jpeg).
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace eng {

// Decodes PNG or JPEG bytes into RGBA (channels 4) or RGB (channels 3) rows from the top. Bytes
// that are not a picture, or a picture larger than `maxPixels`, leave `out` untouched and give
// false with a message; nothing is trusted about the bytes beforehand.
bool decodeImage(std::span<const std::uint8_t> bytes, Image& out, std::string& error, int channels = 4,
                 std::int64_t maxPixels = 4096 * 4096);
// For pictures from peers and servers, decoded by libpng and libjpeg-turbo: more than `maxBytes` of
// encoded data, or a header that says wider than `maxWidth` or taller than `maxHeight`, is refused
// before anything is decoded; so are damaged data and a JPEG of more than 100 scans.
bool decodeImage(std::span<const std::uint8_t> bytes, std::size_t maxBytes, int maxWidth, int maxHeight, Image& out,
                 std::string& error, int channels = 4);
bool readImageFile(const std::filesystem::path& file, Image& out, std::string& error, int channels = 4);

// RGBA, RGB or A8 images; false for an empty image.
bool encodePng(const Image& image, std::vector<std::uint8_t>& out);
// Writes next to the file first and renames it over, so a failed write never leaves half a picture.
bool writePng(const std::filesystem::path& file, const Image& image, std::string& error);

}  // namespace eng
