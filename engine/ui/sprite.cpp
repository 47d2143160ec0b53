#include "engine/ui/sprite.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <vector>

#include "engine/base/log.h"
#include "engine/content/content.h"

// Static, so another library of the game that also builds stb_image cannot clash with this one;
// much of it goes unused here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace eng {
namespace {

// Keyed by the file, so two content folders (one test after another) never share a picture.
std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>& spriteCache() {
  static std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> cache;
  return cache;
}

// A sprite name stays inside the sprites folder.
bool safeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t slash = std::min(name.find('/', start), name.size());
    if (name.substr(start, slash - start) == "..") return false;
    start = slash + 1;
  }
  return true;
}

constexpr std::int64_t kMaxPixels = 4096 * 4096;

// PNG bytes into an RGBA image; null, with `error` saying why, when they are not a picture.
std::shared_ptr<Image> decodePicture(const std::vector<std::uint8_t>& bytes, std::string& error) {
  if (bytes.empty()) {
    error = "the file is empty";
    return nullptr;
  }
  if (bytes.size() > std::size_t(std::numeric_limits<int>::max())) {
    error = "the file is too large";
    return nullptr;
  }
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels)) {
    error = std::string("not a PNG picture: ") + stbi_failure_reason();
    return nullptr;
  }
  if (std::int64_t(w) * std::int64_t(h) > kMaxPixels) {
    error = fmt::format("{} x {} pixels is larger than a sprite may be", w, h);
    return nullptr;
  }
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels, 4);
  if (!pixels) {
    error = std::string("not a PNG picture: ") + stbi_failure_reason();
    return nullptr;
  }
  auto image = std::make_shared<Image>();
  image->resize(w, h, 4);
  std::memcpy(image->pixels.data(), pixels, image->pixels.size());
  stbi_image_free(pixels);
  return image;
}

// The content's own sprites/ folder first, then the sprites the build drew from recipes.
std::filesystem::path findSpriteFile(const std::filesystem::path& contentFile, std::string_view name) {
#ifdef VELLORAN_GENERATED_SPRITES_DIR
  std::error_code ec;
  if (!std::filesystem::exists(contentFile, ec)) {
    std::filesystem::path made = std::filesystem::path(VELLORAN_GENERATED_SPRITES_DIR) / (std::string(name) + ".png");
    if (std::filesystem::exists(made, ec)) return made;
  }
#else
  (void)name;
#endif
  return contentFile;
}

std::shared_ptr<const Sprite> readSprite(const std::filesystem::path& contentFile, std::string_view name) {
  const std::filesystem::path file = findSpriteFile(contentFile, name);
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    log::warning("sprite \"{}\": there is no {}, nor one drawn from recipes; drawn as a plain colour", name,
                 file.string());
    return nullptr;
  }
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string error;
  std::shared_ptr<Image> image = decodePicture(bytes, error);
  if (!image) {
    log::warning("sprite \"{}\": {} cannot be read ({}); drawn as a plain colour", name, file.string(), error);
    return nullptr;
  }
  const glm::ivec2 size(image->width, image->height);
  return spriteFromImage(std::move(image), {0, 0}, size, std::string(name));
}

}  // namespace

std::shared_ptr<const Sprite> loadSprite(std::string_view name) {
  const bool safe = safeName(name);
  const std::filesystem::path file = contentRoot() / "sprites" / (std::string(name) + ".png");
  auto& cache = spriteCache();
  const std::string key = safe ? file.string() : std::string(name);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  // Failures are kept too, so a missing sprite is named once however many pictures use it.
  if (!safe) log::warning("sprite \"{}\": a sprite is named by a path inside sprites/; drawn as a plain colour", name);
  return cache.emplace(key, safe ? readSprite(file, name) : nullptr).first->second;
}

std::shared_ptr<const Sprite> spriteFromImage(std::shared_ptr<const Image> image, glm::ivec2 origin, glm::ivec2 size,
                                              std::string name) {
  if (!image || image->width <= 0 || image->height <= 0) return nullptr;
  const glm::ivec2 full(image->width, image->height);
  const glm::ivec2 lo = glm::clamp(origin, glm::ivec2(0), full);
  const glm::ivec2 hi = glm::clamp(origin + glm::max(size, glm::ivec2(0)), lo, full);
  if (hi.x <= lo.x || hi.y <= lo.y) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->uvMin = glm::vec2(lo) / glm::vec2(full);
  sprite->uvMax = glm::vec2(hi) / glm::vec2(full);
  sprite->pixelSize = hi - lo;
  sprite->image = std::move(image);
  return sprite;
}

}  // namespace eng
