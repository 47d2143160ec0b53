#pragma once
// A Canvas that keeps what it is given, so drawing is checked without a GL context.
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/canvas.h"

namespace eng::testing {

struct RecordedQuad {
  glm::vec2 corners[4];
  glm::vec2 uvs[4];
  glm::vec4 color;
  const Image* texture;
  glm::vec2 clipMin;
  glm::vec2 clipMax;
  bool opaque = false;  // an opaque rectangle (already clipped), not a quad

  glm::vec2 min() const { return glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3])); }
  glm::vec2 max() const { return glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3])); }
  // Signed area (shoelace); positive for corners going round anticlockwise.
  float area() const {
    float a = 0.0f;
    for (int i = 0; i < 4; ++i) {
      const glm::vec2 p = corners[i], q = corners[(i + 1) % 4];
      a += p.x * q.y - q.x * p.y;
    }
    return 0.5f * a;
  }
};

class RecordingCanvas final : public Canvas {
 public:
  explicit RecordingCanvas(glm::ivec2 size = {480, 800}) : size_(size) {}

  void add(const CanvasQuad& q) override {
    const glm::vec2 c[4] = {q.min, {q.max.x, q.min.y}, q.max, {q.min.x, q.max.y}};
    const glm::vec2 u[4] = {q.uvMin, {q.uvMax.x, q.uvMin.y}, q.uvMax, {q.uvMin.x, q.uvMax.y}};
    addCorners(c, u, q.color, q.texture, q.clipMin, q.clipMax);
  }
  void addCorners(const glm::vec2 corners[4], const glm::vec2 uvs[4], const glm::vec4& color, const Image* texture,
                  glm::vec2 clipMin, glm::vec2 clipMax) override {
    RecordedQuad r{{corners[0], corners[1], corners[2], corners[3]}, {uvs[0], uvs[1], uvs[2], uvs[3]}, color, texture,
                   clipMin, clipMax};
    quads.push_back(r);
  }
  // Kept in order among the quads, as the canvas draws them, so a picture's place and colour read
  // the same whichever way it is drawn.
  void addOpaque(glm::vec2 min, glm::vec2 max, const glm::vec4& color) override {
    RecordedQuad r{{min, {max.x, min.y}, max, {min.x, max.y}}, {}, color, nullptr, {0.0f, 0.0f}, {-1.0f, -1.0f}, true};
    quads.push_back(r);
  }
  glm::ivec2 size() const override { return size_; }

  // The quads drawn in a colour (alpha ignored).
  std::vector<RecordedQuad> withColor(glm::vec3 rgb) const {
    std::vector<RecordedQuad> out;
    for (const auto& q : quads)
      if (glm::all(glm::lessThan(glm::abs(glm::vec3(q.color) - rgb), glm::vec3(1e-3f)))) out.push_back(q);
    return out;
  }

  std::vector<RecordedQuad> quads;
  std::vector<RecordedQuad> opaques() const {
    std::vector<RecordedQuad> out;
    for (const auto& q : quads)
      if (q.opaque) out.push_back(q);
    return out;
  }

 private:
  glm::ivec2 size_;
};

}  // namespace eng::testing
