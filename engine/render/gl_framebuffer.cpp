#include "engine/render/gl_framebuffer.h"

#include <cstring>
#include <epoxy/gl.h>

namespace eng::detail {

GlFramebuffer::~GlFramebuffer() { release(); }

void GlFramebuffer::release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) glDeleteTextures(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  fbo_ = color_ = depth_ = 0;
  size_ = {0, 0};
  drawn = false;
}

bool GlFramebuffer::ensure(glm::ivec2 size) {
  if (fbo_ && size == size_) return true;
  release();
  if (size.x <= 0 || size.y <= 0) return false;
  // The colour is a texture, so the interface can show what a camera drew into it.
  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (!complete) {
    release();
    return false;
  }
  size_ = size;
  // A new target starts clear (black, and see-through where the interface shows it) rather than
  // with whatever the memory held.
  glClearColor(0, 0, 0, 0);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  return true;
}

bool GlFramebuffer::read(glm::ivec4 rect, Image& rgb) {
  if (!fbo_ || rect.z <= 0 || rect.w <= 0) return false;
  // The caller sizes the image beforehand; a mismatch is refused, never resized.
  if (rgb.width != rect.z || rgb.height != rect.w || rgb.channels != 3) return false;
  // RGBA is the one read format every GL and GLES version must offer.
  scratch_.resize(std::size_t(rect.z) * std::size_t(rect.w) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(rect.x, rect.y, rect.z, rect.w, GL_RGBA, GL_UNSIGNED_BYTE, scratch_.data());
  for (int row = 0; row < rect.w; ++row) {
    // OpenGL returns the bottom row first, so with a height of 100 the image's row 0 comes from
    // row 99.
    const std::uint8_t* from = scratch_.data() + std::size_t(rect.w - 1 - row) * std::size_t(rect.z) * 4;
    std::uint8_t* to = rgb.pixels.data() + std::size_t(row) * std::size_t(rect.z) * 3;
    // Copies three of every four bytes, dropping alpha.
    for (int x = 0; x < rect.z; ++x) std::memcpy(to + x * 3, from + x * 4, 3);
  }
  return true;
}

}  // namespace eng::detail
