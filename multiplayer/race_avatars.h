#pragma once
// The two players' avatars during a race: the own one (none until the player has one) and the
// opponent's as it arrived. Pictures a peer sends are size-checked before they are decoded.
#include <memory>
#include <optional>

#include "engine/render/image.h"
#include "services/room/protocol.h"

namespace eng {
class Picture;
}

namespace race_avatars {

// The avatar shown while there is none: a grey head on a disc.
inline constexpr const char* kAvatarNull = "icons/avatarNull";
inline constexpr int kMaxSide = 128;

extern std::shared_ptr<const eng::Image> fbMyAvatar;
extern std::shared_ptr<const eng::Image> fbEnemyAvatar;

// The own avatar scaled to at most 128 x 128 and encoded as JPEG; nothing without an avatar.
std::optional<room::Bytes> EncodeMine();
// A received avatar, or nothing (with the reason logged) when it is too big or not a picture.
std::shared_ptr<const eng::Image> Decode(const room::Bytes& bytes);
// Shows the avatar on the picture, or the default avatar when there is none.
void Show(eng::Picture* picture, const std::shared_ptr<const eng::Image>& avatar);

}  // namespace race_avatars
