/*
 * Gathers meshes and squares into one vertex list and one index list, with placements already
 * applied on the processor, so that they can be drawn together. After a single init, the cycle is
 * clear, any number of appends, then upload. Indices are shifted as they are added, since each
 * piece counts its vertices from zero. The vertex layout is the mesh cache's, so the instance
 * matrix still comes from the buffer given to init.
 */
#include "engine/render/merged_geometry.h"

#include <algorithm>
#include <epoxy/gl.h>

#include "engine/render/gl_mesh_cache.h"
#include "engine/render/shaders.h"

namespace eng::detail {

MergedGeometry::~MergedGeometry() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

void MergedGeometry::init(unsigned instances) {
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  // The layout refers to the buffer's name, not its storage, so upload can reallocate the store
  // without setting the attributes again.
  bindMeshVertexLayout(vertexBuffer_, instances);
  glBindVertexArray(0);
  vertices_.reserve(16 * 1024);
  indices_.reserve(32 * 1024);
}

void MergedGeometry::clear() {
  // Clearing keeps the vectors' capacity, so later passes of similar size need no new memory.
  vertices_.clear();
  indices_.clear();
}

void MergedGeometry::append(const Mesh& mesh, const glm::mat4& model) {
  // The upper 3 x 3 part carries rotation and scale, and the fourth column the translation, which
  // must not affect normals.
  const glm::mat3 linear(model);
  const glm::vec3 offset(model[3]);
  // The shader normalises normals, so the inverse transpose need not keep their length.
  const glm::mat3 normals = glm::transpose(glm::inverse(linear));
  // A mirroring placement turns the winding round; two corners swap to keep the front in front.
  const bool mirrored = glm::determinant(linear) < 0.0f;
  const auto source = mesh.vertices();
  const std::size_t base = vertices_.size();
  vertices_.resize(base + source.size());
  MeshVertex* out = vertices_.data() + base;
  for (const MeshVertex& v : source) {
    out->position = linear * v.position + offset;
    out->normal = normals * v.normal;
    out->color = v.color;
    out->uv = v.uv;
    ++out;
  }
  const auto idx = mesh.indices();
  const std::size_t first = indices_.size();
  indices_.resize(first + idx.size());
  std::uint32_t* to = indices_.data() + first;
  const auto b = std::uint32_t(base);
  // With 100 vertices already present, triangle 0, 1, 2 becomes 100, 101, 102, or 100, 102, 101
  // when mirrored.
  for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
    to[i] = b + idx[i];
    to[i + 1] = b + idx[mirrored ? i + 2 : i + 1];
    to[i + 2] = b + idx[mirrored ? i + 1 : i + 2];
  }
}

// `right` and `up` reach from the centre to the edges, so a `right` of length 2 gives a square 4
// wide.
void MergedGeometry::appendSquare(const glm::vec3& center, const glm::vec3& right, const glm::vec3& up,
                                  const glm::vec3& normal, glm::u8vec4 color) {
  const auto base = std::uint32_t(vertices_.size());
  vertices_.push_back({center - right - up, normal, color, {0, 0}});
  vertices_.push_back({center + right - up, normal, color, {1, 0}});
  vertices_.push_back({center + right + up, normal, color, {1, 1}});
  vertices_.push_back({center - right + up, normal, color, {0, 1}});
  // Both triangles share the diagonal from corner 0 to corner 2 and wind counter-clockwise seen
  // from the side that right x up points to. The given normal has no influence on that.
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
}

void MergedGeometry::upload() {
  // The buffers then keep the last pass's contents, so a draw must go by the current index count.
  if (indices_.empty()) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const std::size_t vertexBytes = vertices_.size() * sizeof(MeshVertex);
  // Grows to at least double and never shrinks: from 1000 bytes, a need of 1100 gives 2000, while
  // 5000 gives 5000.
  if (vertexBytes > vertexCapacity_) vertexCapacity_ = std::max(vertexBytes, vertexCapacity_ * 2);
  // Fresh stores each pass, so the card never waits for the last pass to finish reading them.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexCapacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertexBytes), vertices_.data());
  const std::size_t indexBytes = indices_.size() * sizeof(std::uint32_t);
  if (indexBytes > indexCapacity_) indexCapacity_ = std::max(indexBytes, indexCapacity_ * 2);
  // This reaches indexBuffer_ through the vertex array bound above, which remembers its element
  // buffer.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexCapacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(indexBytes), indices_.data());
  glBindVertexArray(0);
}

}  // namespace eng::detail
