#pragma once
// Internal: Images on the graphics card, uploaded again when their version changes and let go when
// nothing used them for a while.
#include <cstdint>
#include <unordered_map>

#include "engine/render/image.h"

namespace eng::detail {

// Surfaces of meshes are mipmapped and repeat; interface pictures are drawn as they are, clamped.
enum class TextureUse { surface, interface };

class GlTextureCache {
 public:
  GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;
  ~GlTextureCache();

  // The texture of the image, uploaded if needed; a white texture for null or unusable images.
  // A8 images read as white with the coverage as alpha.
  unsigned get(const Image* image, TextureUse use, std::int64_t frame);
  // Frees textures no frame used in `frames` frames.
  void collect(std::int64_t frame, std::int64_t frames);

 private:
  struct Entry {
    unsigned texture = 0;
    std::uint64_t version = 0;
    int width = 0, height = 0, channels = 0;
    TextureUse use = TextureUse::interface;
    std::int64_t lastUsed = 0;
  };
  void upload(const Image& image, Entry& entry, TextureUse use);

  std::unordered_map<const Image*, Entry> entries_;
  unsigned white_ = 0;
};

}  // namespace eng::detail
