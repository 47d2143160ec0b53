#include "engine/render/renderer.h"

#include <algorithm>
#include <utility>
#include <epoxy/gl.h>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/overlay_drawers.h"
#include "engine/render/render_registry.h"
#include "engine/render/window_host.h"

namespace eng {
namespace {
RenderStats gStats;
// GPU copies of meshes and pictures nothing drew for this many frames are let go.
constexpr std::int64_t kUnusedFrames = 600;
}  // namespace

const RenderStats& renderStats() { return gStats; }

namespace detail {

Renderer::Renderer(WindowHost& host)
    : host_(host), scene_(meshes_, textures_), canvas_(textures_, [this](std::uint64_t id) {
        const auto it = targets_.find(id);
        return it == targets_.end() ? 0u : it->second->colorTexture();
      }) {
  cameras_.reserve(16);
  gStats = {};
}

Renderer::~Renderer() {
  if (activeReadback() == this) setActiveReadback(nullptr);
  gStats = {};
}

bool Renderer::init(std::string& error) {
  if (!scene_.init(error) || !canvas_.init(error)) return false;
  setActiveReadback(this);
  return true;
}

GlFramebuffer* Renderer::framebufferFor(const RenderTarget& target) {
  auto& slot = targets_[target.id()];
  if (!slot) slot = std::make_unique<GlFramebuffer>();
  if (!slot->ensure({target.width(), target.height()})) {
    log::error("the render target \"{}\" ({} x {}) cannot be made", target.name(), target.width(), target.height());
    return nullptr;
  }
  return slot.get();
}

void Renderer::draw() {
  ++frame_;
  gStats = {};
  GlFramebuffer& screen = host_.screen();
  if (!screen.ensure(host_.screenSize())) return;
  const FrameState frame = gatherFrameState(frame_);
  // The interface is gathered first, so the screen's cameras know what it will cover.
  canvas_.begin(screen.size());
  for (const auto& drawer : overlayDrawers()) drawer(canvas_);

  // Pictures first, so a screen camera could show one; then the screen, lowest depth first.
  cameras_.clear();
  std::as_const(renderRegistry().cameras).visit([&](const Camera& c) { cameras_.push_back(&c); });
  // A handful of cameras: sorting them in place keeps equal depths in the order they came and
  // asks for no memory, as std::stable_sort would.
  auto before = [](const Camera* a, const Camera* b) {
    if (bool(a->targetTexture) != bool(b->targetTexture)) return bool(a->targetTexture);
    return a->depth < b->depth;
  };
  for (std::size_t i = 1; i < cameras_.size(); ++i)
    for (std::size_t j = i; j > 0 && before(cameras_[j], cameras_[j - 1]); --j) std::swap(cameras_[j], cameras_[j - 1]);
  bool screenDrawn = false;
  for (const Camera* camera : cameras_) {
    // A studio camera draws into a picture only, never over the screen, and only while the
    // interface shows that picture: rows scrolled out of their list cost nothing.
    if (camera->drawOnly && (!camera->targetTexture || !canvas_.showsTarget(camera->targetTexture->id()))) continue;
    GlFramebuffer* target = camera->targetTexture ? framebufferFor(*camera->targetTexture) : &screen;
    if (!target) continue;
    if (camera->drawOnly) {
      // A picture of a model that has not moved is drawn once.
      const std::uint64_t look = scene_.studioLook(*camera, target->size(), frame);
      auto [known, fresh] = studioLooks_.try_emplace(camera->targetTexture->id(), look);
      if (!fresh && known->second == look && target->drawn) continue;
      known->second = look;
    }
    scene_.draw(*camera, *target, frame, gStats, target == &screen ? &canvas_ : nullptr);
    screenDrawn = screenDrawn || target == &screen;
  }
  if (!screenDrawn) {
    glBindFramebuffer(GL_FRAMEBUFFER, screen.id());
    glViewport(0, 0, screen.size().x, screen.size().y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (canvas_.drawOpaque()) ++gStats.drawCalls;
  }
  screen.drawn = true;

  glBindFramebuffer(GL_FRAMEBUFFER, screen.id());
  canvas_.flush(frame_, gStats);

  if (frame_ % 300 == 0) {
    textures_.collect(frame_, kUnusedFrames);
    meshes_.collect(frame_, kUnusedFrames);
  }
}

bool Renderer::readTarget(const RenderTarget& target, glm::ivec4 rect, Image& rgb) {
  auto it = targets_.find(target.id());
  if (it == targets_.end() || !it->second->drawn) return false;
  return it->second->read(rect, rgb);
}

bool Renderer::readScreen(Image& rgb) {
  GlFramebuffer& screen = host_.screen();
  if (!screen.exists() || !screen.drawn) return false;
  const glm::ivec2 size = screen.size();
  if (rgb.width != size.x || rgb.height != size.y || rgb.channels != 3) rgb.resize(size.x, size.y, 3);
  if (!screen.read({0, 0, size.x, size.y}, rgb)) return false;
  rgb.touch();
  return true;
}

}  // namespace detail
}  // namespace eng
