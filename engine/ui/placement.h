#pragma once
// Where a widget sits on the screen: a 2D affine map (glm::mat3, homogeneous) from the widget's
// own frame (reference units, origin at its pivot) to screen pixels (origin bottom left).
#include <glm/glm.hpp>

namespace eng::ui {

inline glm::vec2 applyPoint(const glm::mat3& m, glm::vec2 p) {
  const glm::vec3 r = m * glm::vec3(p, 1.0f);
  return {r.x, r.y};
}

inline glm::mat3 translation2d(glm::vec2 t) {
  glm::mat3 m(1.0f);
  m[2] = glm::vec3(t, 1.0f);
  return m;
}

// Maps a screen point back into the frame; false when the frame is squashed to nothing.
inline bool toLocal(const glm::mat3& m, glm::vec2 screen, glm::vec2& local) {
  const float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
  if (det > -1e-12f && det < 1e-12f) return false;
  local = applyPoint(glm::inverse(m), screen);
  return true;
}

// An axis-aligned screen rectangle; max < min on either axis means "no limit" only where stated.
struct ScreenBox {
  glm::vec2 min{0.0f};
  glm::vec2 max{-1.0f};
  bool unlimited() const { return max.x < min.x || max.y < min.y; }
  bool empty() const { return !unlimited() && (max.x <= min.x || max.y <= min.y); }
  bool contains(glm::vec2 p) const {
    return unlimited() || (p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y);
  }
};

// The screen bounds of a local rectangle.
inline ScreenBox screenBounds(const glm::mat3& m, glm::vec2 localMin, glm::vec2 localMax) {
  const glm::vec2 c[4] = {applyPoint(m, localMin), applyPoint(m, {localMax.x, localMin.y}), applyPoint(m, localMax),
                          applyPoint(m, {localMin.x, localMax.y})};
  ScreenBox b{c[0], c[0]};
  for (const auto& p : c) {
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  return b;
}

// The overlap of two clips, either of which may be unlimited. An empty overlap stays empty (a
// zero-size box), never turning into "unlimited".
inline ScreenBox intersect(const ScreenBox& a, const ScreenBox& b) {
  if (a.unlimited()) return b;
  if (b.unlimited()) return a;
  ScreenBox r{glm::max(a.min, b.min), glm::min(a.max, b.max)};
  r.max = glm::max(r.max, r.min);
  return r;
}

}  // namespace eng::ui
