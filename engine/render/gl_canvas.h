#pragma once
// Internal: the interface pass. Quads are kept in the order they were added and drawn in batches
// that share a texture and a clip rectangle, with alpha blending, over the screen. Opaque
// rectangles are drawn first, before the screen's cameras, without blending; every quad and
// rectangle takes a depth from its place in the order (later is nearer, and all of it nearer than
// any scene, whose depths start at kSceneDepth), so a quad added before an opaque rectangle stays
// hidden under it and the scene is not shaded there at all.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_texture_cache.h"
#include "engine/render/render_stats.h"

namespace eng::detail {

// Scenes draw into depths from here to 1; the interface takes the nearer ones.
constexpr float kSceneDepth = 1.0f / 64.0f;

class GlCanvas final : public Canvas {
 public:
  // `targetTexture` gives the colour texture of the render target of an id (0 when it has none).
  GlCanvas(GlTextureCache& textures, std::function<unsigned(std::uint64_t)> targetTexture)
      : textures_(textures), targetTexture_(std::move(targetTexture)) {}
  GlCanvas(const GlCanvas&) = delete;
  GlCanvas& operator=(const GlCanvas&) = delete;
  ~GlCanvas() override;

  bool init(std::string& error);
  // Starts collecting quads for a screen of that size.
  void begin(glm::ivec2 screen);
  // Draws what was collected into the bound framebuffer.
  void flush(std::int64_t frame, RenderStats& stats);
  // Draws the opaque rectangles, with their depths, into the bound framebuffer (the screen),
  // wherever the scissor was; after every clear of the screen. True when it drew.
  bool drawOpaque();
  // True when one opaque rectangle covers the whole of this screen rectangle (pixels), so nothing
  // a camera draws there can show.
  bool hides(glm::vec2 min, glm::vec2 max) const;
  // Whether a quad showing the render target of this id is drawn this frame (not wholly clipped).
  bool showsTarget(std::uint64_t id) const;

  void add(const CanvasQuad& quad) override;
  void addCorners(const glm::vec2 corners[4], const glm::vec2 uvs[4], const glm::vec4& color, const Image* texture,
                  glm::vec2 clipMin, glm::vec2 clipMax) override;
  void addOpaque(glm::vec2 min, glm::vec2 max, const glm::vec4& color) override;
  glm::ivec2 size() const override { return screen_; }

 private:
  struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::u8vec4 color;
    float order;  // place in the frame's order of quads and rectangles
  };
  struct OpaqueVertex {
    glm::vec2 position;
    glm::u8vec4 color;
    float order;
  };
  struct Batch {
    const Image* texture;  // null: plain colours, drawn without reading a texture
    bool exact;  // every textured quad shows its texture texel for pixel: read without filtering
    // Holds a plain quad large enough that reading a texture across it would cost: textured quads
    // start a batch of their own after it.
    bool keepPlain;
    glm::ivec4 scissor;  // x, y, w, h
    std::size_t firstQuad;
    std::size_t quadCount;
  };
  void push(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], const glm::vec4& color, const Image* texture,
            glm::vec2 clipMin, glm::vec2 clipMax);
  void ensureIndices(std::size_t quads);

  GlTextureCache& textures_;
  std::function<unsigned(std::uint64_t)> targetTexture_;
  struct QuadProgram {
    GlProgram program;
    int screen = -1, texture = -1, order = -1;
  };
  bool buildQuadProgram(QuadProgram& p, std::string_view defines, std::string& error);

  QuadProgram textured_;
  QuadProgram plain_;
  GlProgram opaqueProgram_;
  int opaqueScreenUniform_ = -1;
  int opaqueOrderUniform_ = -1;
  unsigned vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  unsigned opaqueVao_ = 0, opaqueBuffer_ = 0;
  unsigned unfilteredSampler_ = 0;
  std::size_t opaqueCapacity_ = 0;
  bool opaqueUploaded_ = false;
  float order_ = 0.0f;  // places handed out this frame
  std::size_t vertexCapacity_ = 0;
  std::size_t indexQuads_ = 0;
  glm::ivec2 screen_{0};
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  std::vector<OpaqueVertex> opaque_;  // four corners each, bottom left going round
  std::vector<std::uint64_t> shownTargets_;  // render targets the frame's quads show
  std::vector<std::uint32_t> indexScratch_;
};

}  // namespace eng::detail
