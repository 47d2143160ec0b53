/*
 * Keeps one GL texture per image address and uploads again when the image's version or its use
 * differs from what the texture holds. Lookups stamp the entry with the frame, upload records the
 * new state, and collect frees entries that went unrequested for too long. Since the key is only
 * an address, the shared version counter is what tells a new image at a reused address from the
 * old one. A GL context must be current from construction to destruction.
 */
#include "engine/render/gl_texture_cache.h"

#include <epoxy/gl.h>

#include "engine/base/log.h"

namespace eng::detail {

GlTextureCache::GlTextureCache() {
  const std::uint8_t pixel[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextureCache::~GlTextureCache() {
  for (auto& [image, entry] : entries_) glDeleteTextures(1, &entry.texture);
  glDeleteTextures(1, &white_);
}

unsigned GlTextureCache::get(const Image* image, TextureUse use, std::int64_t frame) {
  if (!image) return white_;
  Entry& entry = entries_[image];
  entry.lastUsed = frame;
  if (entry.texture && entry.version == image->version && entry.use == use) return entry.texture;
  // The sides are checked as positive before the casts, as a negative one would turn into a huge
  // size. A 2 x 2 RGB image must hold exactly 12 bytes. Refusing two channels also keeps upload
  // away from the zero slots of its format tables.
  const bool fits = image->width > 0 && image->height > 0 &&
                    (image->channels == 1 || image->channels == 3 || image->channels == 4) &&
                    image->pixels.size() == std::size_t(image->width) * std::size_t(image->height) * std::size_t(image->channels);
  if (!fits) {
    if (entry.version != image->version)
      log::warning("a picture of {} x {} x {} with {} bytes cannot be shown", image->width, image->height,
                   image->channels, image->pixels.size());
    // Remembering the refused version keeps the warning from repeating every frame. A texture
    // uploaded earlier stays in use; otherwise white stands in.
    entry.version = image->version;
    return entry.texture ? entry.texture : white_;
  }
  upload(*image, entry, use);
  return entry.texture;
}

void GlTextureCache::upload(const Image& image, Entry& entry, TextureUse use) {
  const bool mipmaps = use == TextureUse::surface;
  static constexpr GLenum formats[5] = {0, GL_RED, 0, GL_RGB, GL_RGBA};
  static constexpr GLenum internal[5] = {0, GL_R8, 0, GL_RGB8, GL_RGBA8};
  const GLenum format = formats[image.channels];
  const bool fresh = !entry.texture;
  if (fresh) glGenTextures(1, &entry.texture);
  glBindTexture(GL_TEXTURE_2D, entry.texture);
  // Rows are tightly packed, while GL's default alignment of 4 expects padding: a 5 pixel wide RGB
  // row has 15 bytes, but GL would step 16.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // New storage is needed only when the size or channel count changed; otherwise the pixels are
  // overwritten in place.
  if (fresh || entry.width != image.width || entry.height != image.height || entry.channels != image.channels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(internal[image.channels]), image.width, image.height, 0, format,
                 GL_UNSIGNED_BYTE, image.pixels.data());
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, format, GL_UNSIGNED_BYTE, image.pixels.data());
  }
  if (image.channels == 1) {
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  } else {
    // Set even for plain colour images, because the same texture may have held a single-channel
    // image before and would keep that swizzle.
    const GLint swizzle[4] = {GL_RED, GL_GREEN, GL_BLUE, image.channels == 3 ? GL_ONE : GL_ALPHA};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  }
  // Runs after level 0 is filled, or the smaller levels would show the old picture. Interface
  // textures get no such levels and therefore need the plain linear filter below.
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint wrap = mipmaps ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  entry.version = image.version;
  entry.width = image.width;
  entry.height = image.height;
  entry.channels = image.channels;
  entry.use = use;
}

void GlTextureCache::collect(std::int64_t frame, std::int64_t frames) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame - it->second.lastUsed > frames) {
      // An entry for a refused image may never have had a texture.
      if (it->second.texture) glDeleteTextures(1, &it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng::detail
