#pragma once
// Internal: one camera's forward pass. Meshes outside the view, or wholly behind an opaque part of
// the interface over the screen, are skipped. Visible meshes are grouped into runs that share a
// material: small meshes merged into one draw, big ones instanced, one draw per mesh. Opaque runs
// first, then the sky into what no mesh covered, then alpha-blended runs far to near, then the
// particles of every emitter in view as soft spots facing the camera, in one draw.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/frame_state.h"
#include "engine/render/gl_canvas.h"
#include "engine/render/gl_framebuffer.h"
#include "engine/render/gl_mesh_cache.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_texture_cache.h"
#include "engine/render/merged_geometry.h"
#include "engine/render/render_stats.h"
#include "engine/render/sky_pass.h"

namespace eng {
class Camera;
class GameObject;
class Material;
class MeshRenderer;
}  // namespace eng

namespace eng::detail {

class ScenePass {
 public:
  ScenePass(GlMeshCache& meshes, GlTextureCache& textures) : meshes_(meshes), textures_(textures) {}
  ScenePass(const ScenePass&) = delete;
  ScenePass& operator=(const ScenePass&) = delete;
  ~ScenePass();

  bool init(std::string& error);
  // `interface` is the interface drawn over the target (the screen): its opaque parts are drawn
  // after the camera's clear, and the camera does not shade what they cover. Null for a render
  // target. Scenes draw at depths from kSceneDepth on, behind the whole interface.
  void draw(const Camera& camera, GlFramebuffer& target, const FrameState& frame, RenderStats& stats,
            GlCanvas* interface);
  // A digest of everything a studio camera's picture depends on (its placement and lens, the
  // light, and each mesh, material, colour and placement it would draw): while it stays the same,
  // the picture drawn last is still right.
  std::uint64_t studioLook(const Camera& camera, glm::ivec2 targetSize, const FrameState& frame);

 private:
  struct Item {
    const Mesh* mesh;
    const Material* material;
    const glm::mat4* model;
    float depth;
    bool merged;    // small enough to go into the merged geometry
    bool mirrored;  // instanced meshes only: drawn with the other winding
  };
  // One draw call: instances [first, first + count) of `mesh`, or, with no mesh, merged indices
  // [first, first + count) placed by the instance `identity`.
  struct Run {
    const Material* material;
    const Mesh* mesh;
    bool mirrored;
    std::size_t first;
    std::size_t count;
    std::size_t identity;
    float depth;  // of its nearest mesh
  };
  struct MeshProgram {
    GlProgram program;
    int view, projection, bend, toLight, lightColor, ambientSky, ambientGround, color, lit, fog, fogColor, texture;
    std::int64_t passSet = -1;  // the pass whose uniforms it holds
  };
  struct View {
    glm::mat4 view;
    glm::mat4 projection;
    bool orthographic;
    glm::vec2 tan;        // perspective: tangents of the half angles; orthographic: half sizes
    glm::vec2 sideScale;  // 1 / sqrt(1 + tan^2) of the side planes
    float nearZ, farZ;
    glm::vec4 pixels;            // the viewport: x, y, width, height on the screen
    const GlCanvas* interface;   // drawn over this view (the screen's); null for a render target
  };

  bool buildMeshProgram(MeshProgram& p, bool textured, std::string& error);
  void collect(const Camera& camera, const View& view, const FrameState& frame);
  // The enabled renderers of a shown object and of its shown descendants.
  void collectUnder(const GameObject& object, const std::function<void(const MeshRenderer&)>& consider);
  bool visible(glm::vec3 center, float radius, const View& view, const FrameState& frame) const;
  bool hiddenByInterface(glm::vec3 center, float radius, const View& view) const;
  void buildRuns(const std::vector<Item>& items, std::vector<Run>& runs);
  // Within a material, the instanced runs near to far, so that what they hide of each other fails
  // the depth test before it is shaded.
  static void sortInstancedNearToFar(std::vector<Run>& runs);
  void upload();
  void drawRuns(const std::vector<Run>& runs, const MergedGeometry& merged, const View& view, const FrameState& frame,
                RenderStats& stats);
  void collectParticles(const Camera& camera);

  GlMeshCache& meshes_;
  GlTextureCache& textures_;
  MeshProgram plain_;
  MeshProgram textured_;
  SkyPass sky_;
  MergedGeometry merged_;
  MergedGeometry particles_;
  std::shared_ptr<Material> particleMaterial_;
  std::vector<Run> particleRuns_;
  unsigned instanceBuffer_ = 0;
  std::size_t instanceCapacity_ = 0;
  std::int64_t pass_ = 0;
  std::vector<Item> opaque_;
  std::vector<Item> transparent_;
  std::vector<MeshRenderer*> scratch_;  // one object's renderers, while a studio camera collects
  std::vector<Run> opaqueRuns_;
  std::vector<Run> transparentRuns_;
  std::vector<glm::mat4> instances_;
};

}  // namespace eng::detail
