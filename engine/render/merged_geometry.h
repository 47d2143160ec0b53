#pragma once
// Internal: small meshes of one frame put together in world space, so that every run of them that
// shares a material is one draw call. On a software renderer each call and each instance has a
// fixed cost that dwarfs transforming a few thousand vertices once; big meshes stay instanced.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/mesh.h"

namespace eng::detail {

class MergedGeometry {
 public:
  // Meshes up to this many vertices are merged.
  static constexpr std::size_t maxVertices = 2048;

  MergedGeometry() = default;
  MergedGeometry(const MergedGeometry&) = delete;
  MergedGeometry& operator=(const MergedGeometry&) = delete;
  ~MergedGeometry();

  // Makes the vertex array; its instance matrix comes from `instances` like a mesh's.
  void init(unsigned instances);
  void clear();
  // Appends the mesh placed by `model`.
  void append(const Mesh& mesh, const glm::mat4& model);
  // Appends a flat square facing along `normal`: its centre, half its edge along `right` and `up`.
  void appendSquare(const glm::vec3& center, const glm::vec3& right, const glm::vec3& up, const glm::vec3& normal,
                    glm::u8vec4 color);
  std::size_t indexCount() const { return indices_.size(); }
  // Sends this frame's vertices to the card; the vertex array is then ready to draw.
  void upload();
  unsigned vao() const { return vao_; }

 private:
  std::vector<MeshVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  unsigned vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  std::size_t vertexCapacity_ = 0, indexCapacity_ = 0;
};

}  // namespace eng::detail
