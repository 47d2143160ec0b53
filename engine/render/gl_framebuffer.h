#pragma once
// Internal: a colour and depth target on the graphics card that can be read back.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/image.h"

namespace eng::detail {

class GlFramebuffer {
 public:
  GlFramebuffer() = default;
  GlFramebuffer(const GlFramebuffer&) = delete;
  GlFramebuffer& operator=(const GlFramebuffer&) = delete;
  ~GlFramebuffer();

  // Makes (or remakes, when the size changed) the storage; false when the card refuses it.
  bool ensure(glm::ivec2 size);
  unsigned id() const { return fbo_; }
  // The texture that holds the colour.
  unsigned colorTexture() const { return color_; }
  glm::ivec2 size() const { return size_; }
  bool exists() const { return fbo_ != 0; }
  // Set once something was drawn into it.
  bool drawn = false;

  // rect: x, y, w, h inside the target, origin bottom left. RGB rows from the top into `rgb`, which
  // must already be w x h x 3.
  bool read(glm::ivec4 rect, Image& rgb);

 private:
  void release();
  unsigned fbo_ = 0;
  unsigned color_ = 0;
  unsigned depth_ = 0;
  glm::ivec2 size_{0};
  std::vector<std::uint8_t> scratch_;
};

}  // namespace eng::detail
