#include "online/avatar_fetch.h"

#include <algorithm>
#include <memory>

#include "engine/net/http.h"
#include "engine/render/image.h"
#include "engine/scene/game_object.h"
#include "engine/ui/sprite.h"
#include "online/avatar_picture.h"
#include "online/score_rows.h"

namespace {
// Shown pictures are faces a few dozen pixels wide; a larger one is cut to this corner.
constexpr int kShownSide = 128;
}  // namespace

eng::Routine FetchAvatar(std::string url, eng::Ref<eng::Picture> picture, bool onlyWhileShown) {
  // "Null" and anything but a web address (a file, another scheme) is never fetched.
  if (!IsAvatarAddress(url)) co_return;
  eng::net::RequestPtr request = eng::net::get(url);
  while (!request->isDone()) co_await eng::WaitSeconds{0.1f};
  if (request->state() != eng::net::RequestState::finished) co_return;
  auto image = std::make_shared<eng::Image>();
  std::string error;
  if (!DecodeAvatar(request->bytes(), *image, error)) co_return;
  if (!picture || (onlyWhileShown && !picture->gameObject().activeInHierarchy())) co_return;
  const glm::ivec2 size{std::min(image->width, kShownSide), std::min(image->height, kShownSide)};
  picture->setSprite(eng::spriteFromImage(std::move(image), {0, 0}, size, url));
}
