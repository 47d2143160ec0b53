#include "online/avatar_picture.h"

#include "engine/render/image_codec.h"

bool DecodeAvatar(std::span<const std::uint8_t> bytes, eng::Image& out, std::string& error) {
  if (bytes.size() > kMaxAvatarBytes) {
    error = "the picture is over 1 MiB";
    return false;
  }
  eng::Image image;
  if (!eng::decodeImage(bytes, image, error, 4, std::int64_t{kMaxAvatarSide} * kMaxAvatarSide)) return false;
  if (image.width > kMaxAvatarSide || image.height > kMaxAvatarSide) {
    error = "the picture is over 1024 pixels on a side";
    return false;
  }
  out = std::move(image);
  return true;
}
