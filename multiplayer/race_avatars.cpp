/*
 * Keeps both avatars and converts them: the own one is shrunk and encoded for sending, received
 * bytes are decoded within limits, and either can be put on a UI picture.
 */
#include "multiplayer/race_avatars.h"

#include "engine/base/log.h"
#include "engine/jpeg/jpeg_encoder.h"
#include "engine/render/image_codec.h"
#include "engine/render/image_scale.h"
#include "engine/ui/picture.h"
#include "engine/ui/sprite.h"

namespace race_avatars {
namespace {
// A 128 x 128 JPEG is far below this; anything bigger is not an avatar of ours.
constexpr std::size_t kMaxEncodedBytes = 48 * 1024;
}  // namespace

std::shared_ptr<const eng::Image> fbMyAvatar;
std::shared_ptr<const eng::Image> fbEnemyAvatar;

// Nothing comes back either when no avatar is set or when encoding fails.
std::optional<room::Bytes> EncodeMine() {
  if (!fbMyAvatar) return std::nullopt;
  room::Bytes out;
  if (!eng::encodeJpeg(eng::scaledToFit(*fbMyAvatar, kMaxSide, kMaxSide), out)) return std::nullopt;
  return out;
}

std::shared_ptr<const eng::Image> Decode(const room::Bytes& bytes) {
  auto image = std::make_shared<eng::Image>();
  std::string error;
  // The decoder gets both limits, 49152 encoded bytes and 128 pixels a side, so an oversized
  // picture ends as null and the caller keeps what it had.
  if (!eng::decodeImage(bytes, kMaxEncodedBytes, kMaxSide, kMaxSide, *image, error, 3)) {
    eng::log::warning("race: the opponent's avatar is refused: {}; the default stays", error);
    return nullptr;
  }
  return image;
}

void Show(eng::Picture* picture, const std::shared_ptr<const eng::Image>& avatar) {
  if (!picture) return;
  if (avatar)
    picture->setSprite(eng::spriteFromImage(avatar, {0, 0}, {avatar->width, avatar->height}, "avatar"));
  else
    picture->setSprite(kAvatarNull);
}

}  // namespace race_avatars
