#include "tools/icons/shape_distance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace icongen {
namespace {

double toRadians(double degrees) { return degrees * std::numbers::pi / 180.0; }

double segmentDistance(glm::dvec2 p, glm::dvec2 a, glm::dvec2 b) {
  const glm::dvec2 ab = b - a;
  const double length2 = glm::dot(ab, ab);
  const double t = length2 > 0.0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0, 1.0) : 0.0;
  return glm::length(p - (a + t * ab));
}

double boxDistance(const Shape& s, glm::dvec2 p) {
  const double a = toRadians(-s.rotation);
  const glm::dvec2 d = p - s.center;
  const glm::dvec2 local(std::cos(a) * d.x - std::sin(a) * d.y, std::sin(a) * d.x + std::cos(a) * d.y);
  const glm::dvec2 q = glm::abs(local) - s.half + s.corner;
  return glm::length(glm::max(q, 0.0)) + std::min(std::max(q.x, q.y), 0.0) - s.corner;
}

// Distance to the nearest edge, negative inside by the even-odd rule (a star drawn in one stroke
// is filled where a crossing count says so).
double polygonDistance(const Shape& s, glm::dvec2 p) {
  const auto& v = s.points;
  double nearest = std::numeric_limits<double>::max();
  bool inside = false;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    nearest = std::min(nearest, segmentDistance(p, v[i], v[j]));
    if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
      inside = !inside;
  }
  return inside ? -nearest : nearest;
}

// A band along a circle, with round ends where it does not close.
double arcDistance(const Shape& s, glm::dvec2 p) {
  const glm::dvec2 d = p - s.center;
  const double band = std::abs(glm::length(d) - s.radius) - s.width * 0.5;
  if (s.to - s.from >= 360.0) return band;
  // Clockwise on screen is the direction of growing angles with y down.
  double angle = std::atan2(d.y, d.x) * 180.0 / std::numbers::pi;
  angle = s.from + std::fmod(std::fmod(angle - s.from, 360.0) + 360.0, 360.0);
  if (angle <= s.to) return band;
  const auto end = [&](double degrees) {
    return s.center + s.radius * glm::dvec2(std::cos(toRadians(degrees)), std::sin(toRadians(degrees)));
  };
  return std::min(glm::length(p - end(s.from)), glm::length(p - end(s.to))) - s.width * 0.5;
}

// A thick line through the points, round at its ends and bends.
double polylineDistance(const Shape& s, glm::dvec2 p) {
  double nearest = std::numeric_limits<double>::max();
  for (std::size_t i = 1; i < s.points.size(); ++i)
    nearest = std::min(nearest, segmentDistance(p, s.points[i - 1], s.points[i]));
  return nearest - s.width * 0.5;
}

}  // namespace

double signedDistance(const Shape& shape, glm::dvec2 p) {
  double d = 0.0;
  switch (shape.primitive) {
    case Primitive::circle: d = glm::length(p - shape.center) - shape.radius; break;
    case Primitive::box: d = boxDistance(shape, p); break;
    case Primitive::polygon: d = polygonDistance(shape, p); break;
    case Primitive::arc: d = arcDistance(shape, p); break;
    case Primitive::polyline: d = polylineDistance(shape, p); break;
  }
  return d - shape.grow;
}

}  // namespace icongen
