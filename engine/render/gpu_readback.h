#pragma once
// Internal: how pictures on the graphics card reach game code. The renderer sets itself here while
// it exists, so render targets and screen captures work without knowing about GL.
#include <glm/glm.hpp>

#include "engine/render/image.h"

namespace eng {

class RenderTarget;

namespace detail {

class GpuReadback {
 public:
  virtual ~GpuReadback() = default;
  // `rect` is x, y, w, h in pixels, already clipped to the target.
  virtual bool readTarget(const RenderTarget& target, glm::ivec4 rect, Image& rgb) = 0;
  virtual bool readScreen(Image& rgb) = 0;
};

GpuReadback* activeReadback();
void setActiveReadback(GpuReadback* readback);

}  // namespace detail
}  // namespace eng
