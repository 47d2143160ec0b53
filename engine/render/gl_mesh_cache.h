#pragma once
// Internal: meshes on the graphics card, one vertex array each, with the instance matrices read
// from a buffer the scene pass fills every frame.
#include <cstdint>
#include <unordered_map>

#include "engine/render/mesh.h"

namespace eng::detail {

struct GlMesh {
  unsigned vao = 0;
  unsigned vertices = 0;
  unsigned indices = 0;
  int indexCount = 0;
  std::int64_t lastUsed = 0;
};

class GlMeshCache {
 public:
  GlMeshCache() = default;
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;
  ~GlMeshCache();

  // Uploads the mesh the first time; its vertex array reads instance matrices from `instances`.
  const GlMesh& get(const Mesh& mesh, unsigned instances, std::int64_t frame);
  // Frees meshes no frame drew in `frames` frames.
  void collect(std::int64_t frame, std::int64_t frames);

 private:
  std::unordered_map<std::uint64_t, GlMesh> meshes_;
};

// Points the bound vertex array's instance matrix at `firstInstance` of the bound instance buffer.
void pointInstanceMatrices(std::size_t firstInstance);
// Sets up the bound vertex array: MeshVertex attributes from `vertices`, the instance matrix from
// `instances`.
void bindMeshVertexLayout(unsigned vertices, unsigned instances);

}  // namespace eng::detail
