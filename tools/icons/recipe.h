#pragma once
// Icon recipes: what content/sprites/recipes.json says each icon is drawn from. The format is
// described in content/sprites/README.md. Shapes are read into a few primitives (a circle, a
// rounded box, a polygon, an arc, a thick polyline), so the painter only knows those.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace icongen {

// Straight (not premultiplied) colour, 0..1.
struct Colour {
  float r = 0, g = 0, b = 0, a = 1;
};

struct Outline {
  Colour color;
  double width = 0.0;  // in units of the 100-unit box
};

struct Shadow {
  Colour color;
  glm::dvec2 offset{0.0};
  double softness = 0.0;
};

enum class Primitive { circle, box, polygon, arc, polyline };

// One shape, in units of the icon's 100 × 100 box, y down, angles in degrees clockwise from +x.
struct Shape {
  Primitive primitive = Primitive::circle;
  glm::dvec2 center{50.0};
  double radius = 0.0;         // circle, arc (the middle of its band)
  double width = 0.0;          // arc and polyline thickness
  double from = 0.0, to = 360.0;  // arc: clockwise from `from` to `to`
  glm::dvec2 half{0.0};        // box: half its size
  double corner = 0.0;         // box: corner radius
  double rotation = 0.0;       // box: turn about its centre
  std::vector<glm::dvec2> points;  // polygon corners (already turned) or the polyline
  double grow = 0.0;           // every shape: grown outwards by this much, rounding its corners

  bool cut = false;            // removes what lies under it instead of painting
  bool join = false;           // outlined as one with the shapes before it (their outline)
  Colour color;
  std::optional<Outline> outline;
};

struct IconRecipe {
  std::string name;  // the sprite name, "icons/coin"
  std::vector<Shape> shapes;
  std::optional<Outline> outline;  // around the whole icon, under its shapes
  std::optional<Shadow> shadow;    // under the whole icon and its outline
};

struct RecipeBook {
  int size = 128;  // pixels on a side
  std::vector<IconRecipe> icons;
};

// A recipe that cannot be drawn: says which icon, which field and what was expected.
class RecipeError : public std::runtime_error {
 public:
  RecipeError(const std::string& where, const std::string& problem) : std::runtime_error(where + ": " + problem) {}
};

RecipeBook parseRecipes(const nlohmann::json& file);

}  // namespace icongen
