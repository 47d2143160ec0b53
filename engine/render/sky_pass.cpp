#include "engine/render/sky_pass.h"

#include <algorithm>
#include <cstdint>
#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/render/shaders.h"

namespace eng::detail {

SkyPass::~SkyPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vertices_) glDeleteBuffers(1, &vertices_);
  if (indices_) glDeleteBuffers(1, &indices_);
}

bool SkyPass::init(std::string& error) {
  if (!program_.build(shaders::skyVertex, shaders::skyFragment, "", error)) return false;
  rotation_ = program_.uniform("uCameraRotation");
  rayScale_ = program_.uniform("uRayScale");
  bottom_ = program_.uniform("uBottom");
  top_ = program_.uniform("uTop");
  horizon_ = program_.uniform("uHorizon");
  toSun_ = program_.uniform("uToSun");
  sunColor_ = program_.uniform("uSunColor");

  // Coarse, as pixels in cells smaller than the rasteriser's tiles cost more; finer up the height,
  // where the gradient changes.
  constexpr int columns = 4, rows = 12;
  std::vector<glm::vec2> corners;
  std::vector<std::uint16_t> indices;
  for (int y = 0; y <= rows; ++y)
    for (int x = 0; x <= columns; ++x)
      corners.emplace_back(float(x) / columns * 2.0f - 1.0f, float(y) / rows * 2.0f - 1.0f);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x) {
      const auto a = std::uint16_t(y * (columns + 1) + x), b = std::uint16_t(a + 1);
      const auto c = std::uint16_t(a + columns + 1), d = std::uint16_t(c + 1);
      for (std::uint16_t i : {a, b, d, a, d, c}) indices.push_back(i);
    }
  indexCount_ = int(indices.size());
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vertices_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(corners.size() * sizeof(glm::vec2)), corners.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &indices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint16_t)), indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
  glBindVertexArray(0);
  return true;
}

bool SkyPass::draw(const SkyView& v, const FrameState& frame) {
  // Below the horizon the sky is the horizon colour the camera cleared to, so the grid only covers
  // what lies above the lower of the horizon's crossings of the view's left and right edges. A
  // camera looking down past the horizon's reach sees no sky at all.
  const glm::mat3& r = v.cameraRotation;
  float bottom = -1.0f;
  if (!v.orthographic && r[1][1] > 1e-4f) {
    auto horizonAt = [&](float x) { return -(r[0][1] * x * v.tan.x + r[2][1]) / (r[1][1] * v.tan.y); };
    bottom = std::clamp(std::min(horizonAt(-1.0f), horizonAt(1.0f)) - 0.02f, -1.0f, 1.0f);
    if (bottom >= 1.0f) return false;
  }
  glUseProgram(program_.id());
  glUniformMatrix3fv(rotation_, 1, GL_FALSE, glm::value_ptr(r));
  glUniform3f(rayScale_, v.tan.x, v.tan.y, v.orthographic ? 0.0f : 1.0f);
  glUniform1f(bottom_, bottom);
  glUniform3fv(top_, 1, glm::value_ptr(frame.skyTop));
  glUniform3fv(horizon_, 1, glm::value_ptr(frame.skyHorizon));
  glUniform3fv(toSun_, 1, glm::value_ptr(frame.toSun));
  glUniform3fv(sunColor_, 1, glm::value_ptr(frame.sunGlow));
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(vao_);
  glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  return true;
}

}  // namespace eng::detail
