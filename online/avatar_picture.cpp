/*
 * Decodes a player's picture under the avatar limits on bytes and sides.
 */
#include "online/avatar_picture.h"

#include "engine/render/image_codec.h"

bool DecodeAvatar(std::span<const std::uint8_t> bytes, eng::Image& out, std::string& error) {
  return eng::decodeImage(bytes, kMaxAvatarBytes, kMaxAvatarSide, kMaxAvatarSide, out, error, 4);
}
