/*
 * Holds a render target's size, id and picture, and reads its pixels back through whichever
 * GpuReadback is registered. The picture carries only size and id; the pixels stay with the
 * renderer.
 */
#include "engine/render/render_target.h"

#include <algorithm>
#include <atomic>

#include "engine/render/gpu_readback.h"

namespace eng {
namespace {
// Ids start at 1, so 0 in an Image can mean that it shows no target.
std::uint64_t nextTargetId() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}
// Not owned: Renderer registers itself in init and withdraws in its destructor.
detail::GpuReadback* gReadback = nullptr;
}  // namespace

namespace detail {
GpuReadback* activeReadback() { return gReadback; }
void setActiveReadback(GpuReadback* readback) { gReadback = readback; }
}  // namespace detail

RenderTarget::RenderTarget(std::string name, int width, int height)
    : name_(std::move(name)), width_(width), height_(height), id_(nextTargetId()) {
  picture_.width = width;
  picture_.height = height;
  picture_.renderTarget = id_;
}

void RenderTarget::resize(int width, int height) {
  width_ = picture_.width = width;
  height_ = picture_.height = height;
}

bool RenderTarget::readPixels(int x, int y, int w, int h, Image& out) const {
  const int x0 = std::clamp(x, 0, width_), y0 = std::clamp(y, 0, height_);
  // On a target 60 wide, x = -5 and w = 20 give columns 0 to 15, so `out` becomes 15 wide.
  const int x1 = std::clamp(x + std::max(w, 0), 0, width_), y1 = std::clamp(y + std::max(h, 0), 0, height_);
  if (out.width != x1 - x0 || out.height != y1 - y0 || out.channels != 3) out.resize(x1 - x0, y1 - y0, 3);
  if (x1 <= x0 || y1 <= y0) return false;
  detail::GpuReadback* gpu = detail::activeReadback();
  if (gpu && gpu->readTarget(*this, {x0, y0, x1 - x0, y1 - y0}, out)) {
    out.touch();
    return true;
  }
  // Clears what a reused `out` still holds from an earlier read.
  std::fill(out.pixels.begin(), out.pixels.end(), std::uint8_t(0));
  out.touch();
  return false;
}

}  // namespace eng
