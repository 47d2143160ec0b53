#pragma once
// Pictures widgets draw: a part of an image. Content sprites are PNG files under the content
// folder's sprites/ (the sprite "icons/coin" is sprites/icons/coin.png), or else in the folder the
// build draws icons into; each is read once.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/image.h"

namespace eng {

struct Sprite {
  std::string name;
  std::shared_ptr<const Image> image;
  glm::vec2 uvMin{0.0f};  // (0, 0) is the image's bottom-left corner
  glm::vec2 uvMax{1.0f};
  glm::ivec2 pixelSize{0};
};

// The content sprite of that name; null when it is missing or unreadable, which is logged once
// per name with the file and the reason.
std::shared_ptr<const Sprite> loadSprite(std::string_view name);

// A sprite showing the part of an image that starts `origin` pixels from its bottom-left corner
// and is `size` pixels big, cut to the image (a downloaded avatar, say).
std::shared_ptr<const Sprite> spriteFromImage(std::shared_ptr<const Image> image, glm::ivec2 origin, glm::ivec2 size,
                                              std::string name = {});

}  // namespace eng
