#pragma once
// Internal: the interface pass. Quads are kept in the order they were added and drawn in batches
// that share a texture and a clip rectangle, with alpha blending, over the screen.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_texture_cache.h"
#include "engine/render/render_stats.h"

namespace eng::detail {

class GlCanvas final : public Canvas {
 public:
  explicit GlCanvas(GlTextureCache& textures) : textures_(textures) {}
  GlCanvas(const GlCanvas&) = delete;
  GlCanvas& operator=(const GlCanvas&) = delete;
  ~GlCanvas() override;

  bool init(std::string& error);
  // Starts collecting quads for a screen of that size.
  void begin(glm::ivec2 screen);
  // Draws what was collected into the bound framebuffer.
  void flush(std::int64_t frame, RenderStats& stats);

  void add(const CanvasQuad& quad) override;
  void addCorners(const glm::vec2 corners[4], const glm::vec2 uvs[4], const glm::vec4& color, const Image* texture,
                  glm::vec2 clipMin, glm::vec2 clipMax) override;
  glm::ivec2 size() const override { return screen_; }

 private:
  struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::u8vec4 color;
  };
  struct Batch {
    const Image* texture;
    glm::ivec4 scissor;  // x, y, w, h
    std::size_t firstQuad;
    std::size_t quadCount;
  };
  void push(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], const glm::vec4& color, const Image* texture,
            glm::vec2 clipMin, glm::vec2 clipMax);
  void ensureIndices(std::size_t quads);

  GlTextureCache& textures_;
  GlProgram program_;
  int screenUniform_ = -1;
  int textureUniform_ = -1;
  unsigned vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  std::size_t vertexCapacity_ = 0;
  std::size_t indexQuads_ = 0;
  glm::ivec2 screen_{0};
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  std::vector<std::uint32_t> indexScratch_;
};

}  // namespace eng::detail
