#pragma once
// Internal: the drawing of a frame. Cameras that draw into render targets first, then the screen's
// cameras by depth, then the overlay drawers through the canvas.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/app/system.h"
#include "engine/render/frame_state.h"
#include "engine/render/gl_canvas.h"
#include "engine/render/gl_framebuffer.h"
#include "engine/render/gl_mesh_cache.h"
#include "engine/render/gl_texture_cache.h"
#include "engine/render/gpu_readback.h"
#include "engine/render/render_stats.h"
#include "engine/render/scene_pass.h"

namespace eng {

class WindowHost;
class Camera;

namespace detail {

class Renderer final : public System, public GpuReadback {
 public:
  explicit Renderer(WindowHost& host);
  ~Renderer() override;
  bool init(std::string& error);

  void draw() override;
  bool readTarget(const RenderTarget& target, glm::ivec4 rect, Image& rgb) override;
  bool readScreen(Image& rgb) override;

 private:
  GlFramebuffer* framebufferFor(const RenderTarget& target);

  WindowHost& host_;
  GlTextureCache textures_;
  GlMeshCache meshes_;
  ScenePass scene_;
  GlCanvas canvas_;
  std::unordered_map<std::uint64_t, std::unique_ptr<GlFramebuffer>> targets_;
  // The look each studio camera's target was last drawn with, by target id.
  std::unordered_map<std::uint64_t, std::uint64_t> studioLooks_;
  std::vector<const Camera*> cameras_;
  std::int64_t frame_ = 0;
};

}  // namespace detail
}  // namespace eng
