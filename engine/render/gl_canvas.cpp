#include "engine/render/gl_canvas.h"

#include <algorithm>
#include <cmath>
#include <epoxy/gl.h>

#include "engine/render/shaders.h"

namespace eng::detail {
namespace {
// Texture coordinates that tell the shader to use the colour alone.
constexpr glm::vec2 kPlainUv(-2.0f, -2.0f);
}  // namespace


GlCanvas::~GlCanvas() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

bool GlCanvas::init(std::string& error) {
  if (!program_.build(shaders::canvasVertex, shaders::canvasFragment, "", error)) return false;
  screenUniform_ = program_.uniform("uScreen");
  textureUniform_ = program_.uniform("uTexture");
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  constexpr GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
  vertices_.reserve(4 * 1024);
  batches_.reserve(128);
  ensureIndices(1024);
  return true;
}

void GlCanvas::ensureIndices(std::size_t quads) {
  if (quads <= indexQuads_) return;
  indexQuads_ = std::max(quads, indexQuads_ * 2);
  indexScratch_.resize(indexQuads_ * 6);
  for (std::size_t q = 0; q < indexQuads_; ++q) {
    const auto v = std::uint32_t(q * 4);
    const std::uint32_t corners[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
    std::copy(corners, corners + 6, indexScratch_.begin() + std::ptrdiff_t(q * 6));
  }
  glBindVertexArray(vao_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexScratch_.size() * sizeof(std::uint32_t)), indexScratch_.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
}

void GlCanvas::begin(glm::ivec2 screen) {
  screen_ = screen;
  vertices_.clear();
  batches_.clear();
}

void GlCanvas::add(const CanvasQuad& q) {
  const glm::vec2 corners[4] = {q.min, {q.max.x, q.min.y}, q.max, {q.min.x, q.max.y}};
  const glm::vec2 uvs[4] = {q.uvMin, {q.uvMax.x, q.uvMin.y}, q.uvMax, {q.uvMin.x, q.uvMax.y}};
  push(corners, uvs, q.color, q.texture, q.clipMin, q.clipMax);
}

void GlCanvas::addCorners(const glm::vec2 corners[4], const glm::vec2 uvs[4], const glm::vec4& color,
                          const Image* texture, glm::vec2 clipMin, glm::vec2 clipMax) {
  const glm::vec2 c[4] = {corners[0], corners[1], corners[2], corners[3]};
  const glm::vec2 u[4] = {uvs[0], uvs[1], uvs[2], uvs[3]};
  push(c, u, color, texture, clipMin, clipMax);
}

void GlCanvas::push(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], const glm::vec4& color,
                    const Image* texture, glm::vec2 clipMin, glm::vec2 clipMax) {
  if (color.a <= 0.0f) return;
  // The visible part: the screen, cut down to the clip rectangle when there is one.
  glm::vec2 lo(0.0f), hi(screen_);
  if (clipMax.x >= clipMin.x && clipMax.y >= clipMin.y) {
    lo = glm::max(lo, clipMin);
    hi = glm::min(hi, clipMax);
  }
  glm::vec2 qMin = corners[0], qMax = corners[0];
  for (const auto& c : corners) {
    qMin = glm::min(qMin, c);
    qMax = glm::max(qMax, c);
  }
  if (qMax.x <= lo.x || qMax.y <= lo.y || qMin.x >= hi.x || qMin.y >= hi.y || hi.x <= lo.x || hi.y <= lo.y) return;

  // Pixels whose centres lie inside the clip are drawn.
  const glm::ivec2 s0(int(std::lround(lo.x)), int(std::lround(lo.y)));
  const glm::ivec2 s1(int(std::lround(hi.x)), int(std::lround(hi.y)));
  const glm::ivec4 scissor(s0.x, s0.y, s1.x - s0.x, s1.y - s0.y);
  // A plain quad samples nothing, so it joins whatever batch is open.
  const bool plain = texture == nullptr;
  const bool joins = !batches_.empty() && batches_.back().scissor == scissor &&
                     (plain || batches_.back().texture == texture || batches_.back().texture == nullptr);
  if (!joins) batches_.push_back({texture, scissor, vertices_.size() / 4, 0});
  if (!plain) batches_.back().texture = texture;
  ++batches_.back().quadCount;
  const glm::u8vec4 c(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
  for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], plain ? kPlainUv : uvs[i], c});
}

void GlCanvas::flush(std::int64_t frame, RenderStats& stats) {
  stats.canvasQuads = int(vertices_.size() / 4);
  if (vertices_.empty()) return;
  ensureIndices(vertices_.size() / 4);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const std::size_t bytes = vertices_.size() * sizeof(Vertex);
  if (bytes > vertexCapacity_) vertexCapacity_ = std::max(bytes, vertexCapacity_ * 2);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexCapacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices_.data());

  glViewport(0, 0, screen_.x, screen_.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  glUseProgram(program_.id());
  glUniform2f(screenUniform_, float(screen_.x), float(screen_.y));
  glUniform1i(textureUniform_, 0);
  glActiveTexture(GL_TEXTURE0);
  for (const Batch& b : batches_) {
    glBindTexture(GL_TEXTURE_2D, textures_.get(b.texture, TextureUse::interface, frame));
    glScissor(b.scissor.x, b.scissor.y, b.scissor.z, b.scissor.w);
    glDrawElements(GL_TRIANGLES, GLsizei(b.quadCount * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(b.firstQuad * 6 * sizeof(std::uint32_t)));
    ++stats.drawCalls;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace eng::detail
