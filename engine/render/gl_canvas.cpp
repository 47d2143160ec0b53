/*
 * Collects the interface's quads and opaque rectangles into vertex lists in memory and draws them
 * with OpenGL in two passes. init runs once; in each frame begin empties the lists, the add
 * methods clip and batch what they are given, drawOpaque lays down the rectangles with their
 * depths, and flush blends the quads over the screen. Both kinds take their place from the one
 * counter order_, and both passes hand its total to the shaders, so everything must be added
 * before the first drawOpaque.
 */
#include "engine/render/gl_canvas.h"

#include <algorithm>
#include <cmath>
#include <epoxy/gl.h>

#include "engine/render/quad_texels.h"
#include "engine/render/shaders.h"

namespace eng::detail {
namespace {
// Texture coordinates that tell the shader to use the colour alone.
constexpr glm::vec2 kPlainUv(-2.0f, -2.0f);

// A plain quad at least this big (pixels) is drawn without the texture its neighbours read.
constexpr float kPlainWorth = 2048.0f;

// Quads and rectangles get the same depth source ahead of their own vertex code, so that a place
// in the order means the same depth in both passes.
std::string withDepth(std::string_view vertex) { return std::string(shaders::interfaceDepth) + std::string(vertex); }
}  // namespace

// Needs the GL context to be current. Names still 0 are skipped, so this also cleans up after an
// init that stopped halfway.
GlCanvas::~GlCanvas() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (opaqueVao_) glDeleteVertexArrays(1, &opaqueVao_);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (opaqueBuffer_) glDeleteBuffers(1, &opaqueBuffer_);
  if (unfilteredSampler_) glDeleteSamplers(1, &unfilteredSampler_);
  if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

bool GlCanvas::buildQuadProgram(QuadProgram& p, std::string_view defines, std::string& error) {
  if (!p.program.build(withDepth(shaders::canvasVertex), shaders::canvasFragment, defines, error)) return false;
  p.screen = p.program.uniform("uScreen");
  p.texture = p.program.uniform("uTexture");
  p.order = p.program.uniform("uOrder");
  return true;
}

bool GlCanvas::init(std::string& error) {
  if (!buildQuadProgram(textured_, "", error) || !buildQuadProgram(plain_, "#define PLAIN\n", error)) return false;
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
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, order)));

  if (!opaqueProgram_.build(withDepth(shaders::opaqueVertex), shaders::opaqueFragment, "", error)) return false;
  opaqueScreenUniform_ = opaqueProgram_.uniform("uScreen");
  opaqueOrderUniform_ = opaqueProgram_.uniform("uOrder");
  glGenVertexArrays(1, &opaqueVao_);
  glBindVertexArray(opaqueVao_);
  glGenBuffers(1, &opaqueBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, opaqueBuffer_);
  // The index buffer binding is part of a vertex array's state, so the shared buffer has to be
  // bound once in each of the two.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  constexpr GLsizei opaqueStride = sizeof(OpaqueVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, opaqueStride,
                        reinterpret_cast<void*>(offsetof(OpaqueVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, opaqueStride,
                        reinterpret_cast<void*>(offsetof(OpaqueVertex, color)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, opaqueStride, reinterpret_cast<void*>(offsetof(OpaqueVertex, order)));
  glBindVertexArray(0);
  glGenSamplers(1, &unfilteredSampler_);
  glSamplerParameteri(unfilteredSampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glSamplerParameteri(unfilteredSampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glSamplerParameteri(unfilteredSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(unfilteredSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  vertices_.reserve(4 * 1024);
  batches_.reserve(128);
  ensureIndices(1024);
  return true;
}

// Grows the shared index buffer and never shrinks it. Asking for 1025 quads when 1024 are held
// makes room for 2048. Quad 1 starts at vertex 4 and gets 4, 5, 6 and 4, 6, 7: two triangles that
// meet on a diagonal.
void GlCanvas::ensureIndices(std::size_t quads) {
  if (quads <= indexQuads_) return;
  indexQuads_ = std::max(quads, indexQuads_ * 2);
  indexScratch_.resize(indexQuads_ * 6);
  for (std::size_t q = 0; q < indexQuads_; ++q) {
    const auto v = std::uint32_t(q * 4);
    const std::uint32_t corners[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
    std::copy(corners, corners + 6, indexScratch_.begin() + std::ptrdiff_t(q * 6));
  }
  // Binding vao_ brings its index buffer back as the upload target. No vertex array is bound on
  // return, so callers bind theirs after this call.
  glBindVertexArray(vao_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexScratch_.size() * sizeof(std::uint32_t)), indexScratch_.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
}

// Has to come before the frame's first add, because the add methods clip against screen_.
void GlCanvas::begin(glm::ivec2 screen) {
  screen_ = screen;
  vertices_.clear();
  batches_.clear();
  opaque_.clear();
  shownTargets_.clear();
  opaqueUploaded_ = false;
  order_ = 0.0f;
}

void GlCanvas::addOpaque(glm::vec2 min, glm::vec2 max, const glm::vec4& color) {
  min = glm::max(min, glm::vec2(0.0f));
  max = glm::min(max, glm::vec2(screen_));
  if (max.x <= min.x || max.y <= min.y) return;
  // Alpha is forced to 1 whatever the caller gave. Adding 0.5 rounds to the nearest byte: 0.5
  // becomes 128.
  const glm::u8vec4 c(glm::vec4(glm::clamp(glm::vec3(color), 0.0f, 1.0f), 1.0f) * 255.0f + 0.5f);
  const float order = order_++;
  opaque_.insert(opaque_.end(), {{min, c, order}, {{max.x, min.y}, c, order}, {max, c, order}, {{min.x, max.y}, c, order}});
}

// Tests one rectangle at a time, so two that cover the area only together give false; the answer
// errs towards drawing. Corners i and i + 2 are the bottom left and top right.
bool GlCanvas::hides(glm::vec2 min, glm::vec2 max) const {
  for (std::size_t i = 0; i < opaque_.size(); i += 4) {
    const glm::vec2 lo = opaque_[i].position, hi = opaque_[i + 2].position;
    if (lo.x <= min.x && lo.y <= min.y && hi.x >= max.x && hi.y >= max.y) return true;
  }
  return false;
}

// push fills the list, so the answer is complete only once the frame's quads have been added.
bool GlCanvas::showsTarget(std::uint64_t id) const {
  return std::find(shownTargets_.begin(), shownTargets_.end(), id) != shownTargets_.end();
}

bool GlCanvas::drawOpaque() {
  if (opaque_.empty()) return false;
  const std::size_t quads = opaque_.size() / 4;
  ensureIndices(quads);
  glBindVertexArray(opaqueVao_);
  if (!opaqueUploaded_) {
    // Uploaded once a frame, however many screen cameras ask.
    glBindBuffer(GL_ARRAY_BUFFER, opaqueBuffer_);
    const std::size_t bytes = opaque_.size() * sizeof(OpaqueVertex);
    if (bytes > opaqueCapacity_) opaqueCapacity_ = std::max(bytes, opaqueCapacity_ * 2);
    // Asking for fresh storage first lets the driver keep the old contents for draws still in
    // flight instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(opaqueCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), opaque_.data());
    opaqueUploaded_ = true;
  }
  glUseProgram(opaqueProgram_.id());
  glUniform2f(opaqueScreenUniform_, float(screen_.x), float(screen_.y));
  glUniform2f(opaqueOrderUniform_, order_, kSceneDepth);
  // In the order they were added: a later rectangle is drawn over an earlier one.
  glEnable(GL_DEPTH_TEST);
  // GL writes depth only while the depth test is enabled, so the test stays on and is made to pass
  // everywhere.
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_INT, nullptr);
  glDepthFunc(GL_LESS);
  glBindVertexArray(0);
  return true;
}

void GlCanvas::add(const CanvasQuad& q) {
  const glm::vec2 corners[4] = {q.min, {q.max.x, q.min.y}, q.max, {q.min.x, q.max.y}};
  const glm::vec2 uvs[4] = {q.uvMin, {q.uvMax.x, q.uvMin.y}, q.uvMax, {q.uvMin.x, q.uvMax.y}};
  push(corners, uvs, q.color, q.texture, q.clipMin, q.clipMax);
}

void GlCanvas::addCorners(const glm::vec2 corners[4], const glm::vec2 uvs[4], const glm::vec4& color,
                          const Image* texture, glm::vec2 clipMin, glm::vec2 clipMax) {
  // push takes arrays of exactly four, which pointer parameters cannot bind to, hence the copies.
  // The corners must go round the outline for the two triangles to fill it.
  const glm::vec2 c[4] = {corners[0], corners[1], corners[2], corners[3]};
  const glm::vec2 u[4] = {uvs[0], uvs[1], uvs[2], uvs[3]};
  push(c, u, color, texture, clipMin, clipMax);
}

void GlCanvas::push(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], const glm::vec4& color,
                    const Image* texture, glm::vec2 clipMin, glm::vec2 clipMax) {
  // A fully transparent quad is dropped before it takes a place in the order or marks a render
  // target as shown.
  if (color.a <= 0.0f) return;
  // The visible part: the screen, cut down to the clip rectangle when there is one.
  glm::vec2 lo(0.0f), hi(screen_);
  // A clip with max equal to min is still a clip: it leaves hi no greater than lo, and the quad is
  // dropped below. One with max below min on either axis is ignored.
  if (clipMax.x >= clipMin.x && clipMax.y >= clipMin.y) {
    lo = glm::max(lo, clipMin);
    hi = glm::min(hi, clipMax);
  }
  glm::vec2 qMin = corners[0], qMax = corners[0];
  for (const auto& c : corners) {
    qMin = glm::min(qMin, c);
    qMax = glm::max(qMax, c);
  }
  // The test uses the bounding box, so a rotated quad may be kept although its shape misses the
  // visible part; the scissor then cuts it.
  if (qMax.x <= lo.x || qMax.y <= lo.y || qMin.x >= hi.x || qMin.y >= hi.y || hi.x <= lo.x || hi.y <= lo.y) return;
  if (texture && texture->renderTarget && !showsTarget(texture->renderTarget)) shownTargets_.push_back(texture->renderTarget);

  // Pixels whose centres lie inside the clip are drawn.
  const glm::ivec2 s0(int(std::lround(lo.x)), int(std::lround(lo.y)));
  const glm::ivec2 s1(int(std::lround(hi.x)), int(std::lround(hi.y)));
  // With lo.x 10.4 and hi.x 20.6 the edges round to 10 and 21: 11 pixels wide, with centres from
  // 10.5 to 20.5.
  const glm::ivec4 scissor(s0.x, s0.y, s1.x - s0.x, s1.y - s0.y);
  bool exact = texture && texelForPixel(corners, uvs, *texture);
  glm::vec4 tinted = color;
  // A quad that reads one texel throughout (a stretched panel's middle) is that texel's colour: it
  // is drawn plain.
  if (exact)
    if (const std::optional<glm::vec4> texel = singleTexel(uvs, *texture)) {
      tinted *= *texel;
      texture = nullptr;
      exact = false;
    }
  const bool plain = texture == nullptr;
  // A small plain quad joins whatever batch is open (the textured shader draws it plain too); a
  // large one keeps its batch plain.
  const bool large = plain && (qMax.x - qMin.x) * (qMax.y - qMin.y) >= kPlainWorth;
  // Only the last batch is tried, since joining an earlier one would change the blending order. A
  // small plain quad, a textured one and another small plain one with the same scissor share one
  // batch; a large plain quad followed by a textured one makes two.
  auto joins = [&](const Batch& b) {
    if (b.scissor != scissor) return false;
    if (plain) return !large || b.texture == nullptr;
    return (b.texture == nullptr && !b.keepPlain) || (b.texture == texture && b.exact == exact);
  };
  if (batches_.empty() || !joins(batches_.back()))
    batches_.push_back({texture, exact, false, scissor, vertices_.size() / 4, 0});
  Batch& batch = batches_.back();
  // A textured quad may have joined a batch that was plain so far, which then takes on its
  // texture. The plain quads already there carry kPlainUv and keep their bare colour.
  if (!plain) {
    batch.texture = texture;
    batch.exact = exact;
  }
  batch.keepPlain = batch.keepPlain || large;
  ++batch.quadCount;
  const glm::u8vec4 c(glm::clamp(tinted, 0.0f, 1.0f) * 255.0f + 0.5f);
  const float order = order_++;
  // All four corners share one place, so the quad lies flat in depth.
  for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], plain ? kPlainUv : uvs[i], c, order});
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
  // Over the scene, but not over the opaque rectangles that come later in the order.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // Quads test depth without writing it, so they do not hide one another and blend in the order
  // they were added.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own source factor of one, so coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 x
  // 0.5 = 0.75, where the colour's factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  for (QuadProgram* p : {&plain_, &textured_}) {
    glUseProgram(p->program.id());
    glUniform2f(p->screen, float(screen_.x), float(screen_.y));
    glUniform2f(p->order, order_, kSceneDepth);
    if (p->texture >= 0) glUniform1i(p->texture, 0);
  }
  glActiveTexture(GL_TEXTURE0);
  // The loop above ends with the textured program in use, and this must match it or the first
  // switch would be missed.
  const QuadProgram* current = &textured_;
  for (const Batch& b : batches_) {
    if (const QuadProgram* wanted = b.texture ? &textured_ : &plain_; wanted != current) {
      current = wanted;
      glUseProgram(current->program.id());
    }
    if (b.texture) {
      const bool drawn = b.texture->renderTarget != 0;
      glBindTexture(GL_TEXTURE_2D, drawn ? targetTexture_(b.texture->renderTarget)
                                         : textures_.get(b.texture, TextureUse::interface, frame));
      // A bound sampler overrides the texture's own filtering, so exact batches read unfiltered
      // without changing the texture; 0 hands control back to it.
      glBindSampler(0, b.exact ? unfilteredSampler_ : 0);
    }
    glScissor(b.scissor.x, b.scissor.y, b.scissor.z, b.scissor.w);
    // The offset is in bytes: a batch starting at quad 10 begins at 10 x 6 x 4 = 240. The indices
    // already count from the buffer's first vertex.
    glDrawElements(GL_TRIANGLES, GLsizei(b.quadCount * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(b.firstQuad * 6 * sizeof(std::uint32_t)));
    ++stats.drawCalls;
  }
  // A sampler left bound would override later textures on this unit, and a scissor or depth mask
  // left as it was would limit later clears.
  glBindSampler(0, 0);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

}  // namespace eng::detail
