#include "tools/icons/painter.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "tools/icons/shape_distance.h"
#include "tools/icons/straight_alpha.h"

namespace icongen {
namespace {

constexpr double kBox = 100.0;  // recipes are written in a box of 100 units

// The share of a pixel an edge `distance` pixels away covers: half at the edge, all of it a
// half pixel inside.
double coverage(double distance) { return std::clamp(0.5 - distance, 0.0, 1.0); }

double smoothstep(double edge0, double edge1, double x) {
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

glm::dvec4 paint(const Colour& c, double cover) {
  const double a = double(c.a) * cover;
  return {c.r * a, c.g * a, c.b * a, a};
}

glm::dvec4 over(const glm::dvec4& top, const glm::dvec4& under) { return top + under * (1.0 - top.a); }

// The whole icon as one shape, in pixels: painted shapes with their outlines joined, cuts taken
// out, in the order drawn.
double silhouetteDistance(const IconRecipe& recipe, glm::dvec2 p, double scale) {
  double d = std::numeric_limits<double>::max();
  double outline = 0.0;  // of the shape a run of joined shapes starts with
  for (const Shape& s : recipe.shapes) {
    const double own = signedDistance(s, p) * scale;
    if (s.cut) {
      d = std::max(d, -own);
      continue;
    }
    if (!s.join) outline = s.outline ? s.outline->width * scale : 0.0;
    d = std::min(d, own - outline);
  }
  return d;
}

glm::dvec4 paintPixel(const IconRecipe& recipe, glm::dvec2 p, double scale) {
  glm::dvec4 colour(0.0);
  std::vector<double> run;  // distances of a shape and the shapes joined to it
  for (std::size_t i = 0; i < recipe.shapes.size();) {
    const Shape& head = recipe.shapes[i];
    if (head.cut) {
      const double d = signedDistance(head, p) * scale;
      colour *= 1.0 - coverage(d);
      ++i;
      continue;
    }
    run.clear();
    double joined = std::numeric_limits<double>::max();
    for (std::size_t k = i; k < recipe.shapes.size() && (k == i || recipe.shapes[k].join); ++k) {
      run.push_back(signedDistance(recipe.shapes[k], p) * scale);
      joined = std::min(joined, run.back());
    }
    // Joined shapes share one outline round all of them, under all their fills.
    if (head.outline) colour = over(paint(head.outline->color, coverage(joined - head.outline->width * scale)), colour);
    for (std::size_t k = 0; k < run.size(); ++k) colour = over(paint(recipe.shapes[i + k].color, coverage(run[k])), colour);
    i += run.size();
  }
  const double rim = recipe.outline ? recipe.outline->width * scale : 0.0;
  if (recipe.outline)
    colour = over(colour, paint(recipe.outline->color, coverage(silhouetteDistance(recipe, p, scale) - rim)));
  if (recipe.shadow) {
    const Shadow& shadow = *recipe.shadow;
    const double d = silhouetteDistance(recipe, p - shadow.offset, scale) - rim;
    const double soft = shadow.softness * scale;
    colour = over(colour, paint(shadow.color, soft > 0.0 ? 1.0 - smoothstep(-soft, soft, d) : coverage(d)));
  }
  return colour;
}

}  // namespace

eng::Image paintIcon(const IconRecipe& recipe, int size) {
  const double scale = size / kBox;
  std::vector<glm::dvec4> pixels(std::size_t(size) * std::size_t(size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      pixels[std::size_t(y) * std::size_t(size) + std::size_t(x)] =
          paintPixel(recipe, glm::dvec2(x + 0.5, y + 0.5) / scale, scale);
  return toStraightAlpha(pixels, size);
}

}  // namespace icongen
