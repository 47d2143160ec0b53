#include "engine/physics/oriented_box.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

namespace {

// A unit vector at right angles to `a`, as near to `wish` as can be.
glm::vec3 perpendicular(const glm::vec3& a, const glm::vec3& wish) {
  const glm::vec3 v = wish - a * glm::dot(a, wish);
  if (glm::dot(v, v) > 1e-6f) return glm::normalize(v);
  const glm::vec3 helper = std::abs(a.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
  return glm::normalize(glm::cross(a, helper));
}

}  // namespace

OrientedBox OrientedBox::fromMatrix(const glm::mat4& m) {
  OrientedBox box;
  box.centre = glm::vec3(m[3]);
  const glm::vec3 col[3] = {glm::vec3(m[0]), glm::vec3(m[1]), glm::vec3(m[2])};
  for (int i = 0; i < 3; ++i) box.half[i] = glm::length(col[i]) * 0.5f;

  // The box's axes are the columns made square to each other (a turned child of a stretched
  // parent is sheared), leaning on the longest two. A column of no length (a scale of 0) takes the
  // direction that completes the frame, so a flat box stays flat the way it was made.
  int order[3] = {0, 1, 2};
  auto longer = [&](int i, int j) { return box.half[i] > box.half[j]; };
  if (longer(order[1], order[0])) std::swap(order[0], order[1]);
  if (longer(order[2], order[1])) std::swap(order[1], order[2]);
  if (longer(order[1], order[0])) std::swap(order[0], order[1]);
  const int a = order[0], b = order[1], c = order[2];
  constexpr float tiny = 1e-12f;
  glm::vec3 axis[3];
  axis[a] = glm::dot(col[a], col[a]) > tiny ? glm::normalize(col[a]) : glm::vec3(a == 0, a == 1, a == 2);
  axis[b] = perpendicular(axis[a], glm::dot(col[b], col[b]) > tiny ? col[b] : glm::vec3(b == 0, b == 1, b == 2));
  // x × y = z: the third follows from the other two in cyclic order.
  axis[c] = (b == (a + 1) % 3) ? glm::cross(axis[a], axis[b]) : glm::cross(axis[b], axis[a]);
  box.axes = glm::mat3(axis[0], axis[1], axis[2]);
  return box;
}

bool OrientedBox::finite() const {
  return eng::finite(centre) && eng::finite(half) && eng::finite(axes[0]) && eng::finite(axes[1]) &&
         eng::finite(axes[2]);
}

Bounds OrientedBox::bounds() const {
  // Each world axis reaches as far as the box's half sizes projected onto it.
  const glm::mat3 a = axes;
  glm::vec3 reach;
  for (int w = 0; w < 3; ++w)
    reach[w] = std::abs(a[0][w]) * half.x + std::abs(a[1][w]) * half.y + std::abs(a[2][w]) * half.z;
  return {centre - reach, centre + reach};
}

bool OrientedBox::containsStrictly(const glm::vec3& p) const {
  const glm::vec3 l = toLocal(p);
  return std::abs(l.x) < half.x && std::abs(l.y) < half.y && std::abs(l.z) < half.z;
}

bool OrientedBox::touchesSphere(const glm::vec3& c, float radius) const {
  const glm::vec3 l = toLocal(c);
  const glm::vec3 nearest = glm::clamp(l, -half, half);
  const glm::vec3 d = l - nearest;
  return glm::dot(d, d) <= radius * radius;
}

bool OrientedBox::raycast(const glm::vec3& origin, const glm::vec3& unitDirection, float maxDistance,
                          float& distance) const {
  const glm::vec3 o = toLocal(origin);
  const glm::vec3 d = glm::transpose(axes) * unitDirection;
  if (std::abs(o.x) < half.x && std::abs(o.y) < half.y && std::abs(o.z) < half.z) return false;
  float enter = 0.0f;
  float leave = maxDistance;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < 1e-12f) {
      // Parallel to this pair of faces: a miss unless it runs between them.
      if (o[i] < -half[i] || o[i] > half[i]) return false;
      continue;
    }
    float t0 = (-half[i] - o[i]) / d[i];
    float t1 = (half[i] - o[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  distance = enter;
  return true;
}

glm::vec3 overlapCentre(const OrientedBox& a, const OrientedBox& b) {
  // b's extent along each of a's axes, then the middle of where the two ranges meet.
  const glm::vec3 bc = a.toLocal(b.centre);
  const glm::mat3 rel = glm::transpose(a.axes) * b.axes;
  glm::vec3 mid;
  for (int i = 0; i < 3; ++i) {
    const float reach = std::abs(rel[0][i]) * b.half.x + std::abs(rel[1][i]) * b.half.y + std::abs(rel[2][i]) * b.half.z;
    const float lo = std::max(-a.half[i], bc[i] - reach);
    const float hi = std::min(a.half[i], bc[i] + reach);
    mid[i] = (lo + hi) * 0.5f;
  }
  return a.toWorld(mid);
}

}  // namespace eng
