/*
 * Uploads a mesh's vertices and indices on first request and hands back the same vertex array
 * afterwards, keyed by the mesh's id. A request also stamps the entry with the frame number, which
 * collect later compares to decide what to free. The attribute layout lives in free functions that
 * merged geometry uses too, so both feed the shader alike. A GL context must be current
 * throughout, also when the cache is destroyed.
 */
#include "engine/render/gl_mesh_cache.h"

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/render/shaders.h"

namespace eng::detail {
namespace {
void release(GlMesh& m) {
  glDeleteVertexArrays(1, &m.vao);
  glDeleteBuffers(1, &m.vertices);
  glDeleteBuffers(1, &m.indices);
}
}  // namespace

GlMeshCache::~GlMeshCache() {
  for (auto& [id, mesh] : meshes_) release(mesh);
}

const GlMesh& GlMeshCache::get(const Mesh& mesh, unsigned instances, std::int64_t frame) {
  GlMesh& m = meshes_[mesh.id()];
  m.lastUsed = frame;
  // A non-zero vertex array marks an uploaded entry. This path binds nothing, while the upload
  // below leaves the new array bound, so callers must bind it themselves before drawing.
  if (m.vao) return m;

  glGenVertexArrays(1, &m.vao);
  glBindVertexArray(m.vao);
  glGenBuffers(1, &m.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices().size_bytes()), mesh.vertices().data(), GL_STATIC_DRAW);
  glGenBuffers(1, &m.indices);
  // The element buffer binding is stored in the vertex array, so that array has to be bound first.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices().size_bytes()), mesh.indices().data(), GL_STATIC_DRAW);
  m.indexCount = int(mesh.indices().size());

  bindMeshVertexLayout(m.vertices, instances);
  return m;
}

void bindMeshVertexLayout(unsigned vertices, unsigned instances) {
  // Attribute pointers capture whichever array buffer is bound at the call, hence one bind before
  // the vertex attributes and another before the instance ones.
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  constexpr GLsizei stride = sizeof(MeshVertex);
  glEnableVertexAttribArray(shaders::position);
  glVertexAttribPointer(shaders::position, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(shaders::normal);
  glVertexAttribPointer(shaders::normal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(shaders::color);
  glVertexAttribPointer(shaders::color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(MeshVertex, color)));
  glEnableVertexAttribArray(shaders::uv);
  glVertexAttribPointer(shaders::uv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  glBindBuffer(GL_ARRAY_BUFFER, instances);
  // A mat4 attribute fills four consecutive locations, one column each; divisor 1 advances them
  // per instance instead of per vertex.
  for (int i = 0; i < 4; ++i) {
    glEnableVertexAttribArray(GLuint(shaders::model0 + i));
    glVertexAttribDivisor(GLuint(shaders::model0 + i), 1);
  }
  pointInstanceMatrices(0);
}

void pointInstanceMatrices(std::size_t firstInstance) {
  // For firstInstance 3 the base is 3 * 64 = 192, and the columns start at bytes 192, 208, 224 and
  // 240.
  const std::size_t base = firstInstance * sizeof(glm::mat4);
  for (int i = 0; i < 4; ++i)
    glVertexAttribPointer(GLuint(shaders::model0 + i), 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                          reinterpret_cast<void*>(base + std::size_t(i) * sizeof(glm::vec4)));
}

void GlMeshCache::collect(std::int64_t frame, std::int64_t frames) {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    // With `frames` 60, a mesh last used in frame 100 survives frame 160 and is freed in frame
    // 161.
    if (frame - it->second.lastUsed > frames) {
      release(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng::detail
