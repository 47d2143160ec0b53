/*
 * Builds a mesh from a JSON recipe by walking its parts in order and adding each to one
 * MeshBuilder. A part is either a unit shape or a copy of another mesh, found through the caller's
 * lookup, and both are placed and coloured the same way. The helpers translate "segments" and
 * "hide" into the builder's own forms. A mistake found on the way throws with the path of the
 * part, so no half-built mesh is returned.
 */
#include "engine/render/mesh_recipe.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/json_fields.h"
#include "engine/scene/field_limits.h"
#include "engine/scene/transform.h"

namespace eng {
namespace {

// The grid of a box (x, y, z), around and rows of a cylinder or cone, around of a sphere, the
// grid of a plane (x, z); a single number fills every place it can.
glm::ivec3 readSegments(const JsonFields& part, Shape shape) {
  // Zeros ask the builder for the shape's default division.
  if (!part.has("segments")) return glm::ivec3(0);
  if (shape == Shape::wedge) part.fail("segments", "a wedge has no segments");
  const Json& j = part.at("segments");
  // Fewer than 3 steps around would leave a round shape without volume.
  const int minimum = shape == Shape::box || shape == Shape::plane ? 1 : 3;
  if (!j.is_array()) {
    const int n = part.wholeNumber("segments", 0, minimum, 256);
    switch (shape) {
      case Shape::box: return {n, n, n};
      // The builder reads a plane's grid from x and z, so y is just filled with 1.
      case Shape::plane: return {n, 1, n};
      default: return {n, 1, 1};
    }
  }
  const std::size_t wanted = shape == Shape::box ? 3 : shape == Shape::sphere ? 1 : 2;
  const char* form = shape == Shape::box     ? "[nx, ny, nz]"
                     : shape == Shape::plane ? "[nx, nz]"
                     : shape == Shape::sphere ? "a whole number"
                                              : "[around, rows]";
  // A sphere takes a single number, so a list is refused for it whatever its length.
  bool fits = j.size() == wanted && shape != Shape::sphere;
  // The larger minimum applies to the first entry, the count around: a cylinder accepts [3, 1] but
  // not [2, 1]. The loop stops at the first entry that does not fit.
  for (std::size_t i = 0; fits && i < j.size(); ++i)
    fits = j[i].is_number_integer() && j[i].get<long long>() >= (i == 0 ? minimum : 1) && j[i].get<long long>() <= 256;
  if (!fits) part.fail("segments", std::string("expected ") + form + " of whole numbers up to 256");
  if (shape == Shape::box) return {j[0].get<int>(), j[1].get<int>(), j[2].get<int>()};
  if (shape == Shape::plane) return {j[0].get<int>(), 1, j[1].get<int>()};
  return {j[0].get<int>(), j[1].get<int>(), 1};
}

// "hide": faces of the unit shape to leave out, by the way they look.
FaceMask readHidden(const JsonFields& part) {
  if (!part.has("hide")) return 0;
  static constexpr std::string_view names[6] = {"-x", "+x", "-y", "+y", "-z", "+z"};
  const Json& j = part.at("hide");
  FaceMask mask = 0;
  bool fits = j.is_array();
  for (std::size_t i = 0; fits && i < j.size(); ++i) {
    // Cleared for each entry and set again by a match, so one unknown name ends the loop and fails
    // the list. An empty list passes and hides nothing.
    fits = false;
    for (int k = 0; k < 6 && j[i].is_string(); ++k)
      if (j[i].get<std::string>() == names[k]) {
        // The order of names encodes the direction: "+y" is k 3, so axis 1 and positive, which
        // sets bit 3 (value 8).
        mask |= facing(k / 2, k % 2 == 1);
        fits = true;
      }
  }
  if (!fits) part.fail("hide", "expected a list of the faces \"-x\", \"+x\", \"-y\", \"+y\", \"-z\", \"+z\"");
  return mask;
}

}  // namespace

MeshPtr buildMeshRecipe(const Json& recipe, std::string name, const MeshLookup& lookup) {
  const JsonFields top(recipe, "", "a mesh recipe", {"parts"});
  if (!top.has("parts") || !top.at("parts").is_array() || top.at("parts").empty())
    top.fail("parts", "expected a list of parts, each {\"shape\": ...} or {\"mesh\": ...}");
  const Json& parts = top.at("parts");

  MeshBuilder builder;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string path = "/parts/" + std::to_string(i);
    const JsonFields part(parts[i], path, "a mesh part",
                          {"shape", "mesh", "color", "position", "rotation", "scale", "segments", "hide"});
    // Applied right to left: scale, rotate, then move. With scale 2, no rotation and position x 5,
    // the shape's edge at x 0.5 goes to 1 and then 6.
    const glm::mat4 placement =
        glm::translate(glm::mat4(1.0f), part.vec3("position", glm::vec3(0.0f), kMaxWorldDistance)) *
        glm::mat4_cast(quatFromEuler(part.vec3("rotation", glm::vec3(0.0f)))) *
        glm::scale(glm::mat4(1.0f), part.vec3("scale", glm::vec3(1.0f), kMaxWorldDistance));
    const glm::vec4 color = part.color("color", glm::vec4(1.0f));
    // The two are equal when both or neither are present, and either case is an error.
    if (part.has("shape") == part.has("mesh")) throw AssetError(path, "a part takes either \"shape\" or \"mesh\"");
    if (part.has("mesh")) {
      if (part.has("segments")) part.fail("segments", "only a shape has segments");
      if (part.has("hide")) part.fail("hide", "only a shape has faces to hide");
      // The result is dereferenced at once, so lookup must return a mesh or throw. It gets the
      // member's path to name in its message.
      MeshPtr other = lookup(part.text("mesh", ""), part.pathOf("mesh"));
      builder.addMesh(*other, placement, color);
    } else {
      // The names must stay in the order of the Shape enumerators, because the index is cast
      // straight to one.
      const auto shape = Shape(part.choice("shape", {"box", "cylinder", "cone", "sphere", "wedge", "plane"}, 0));
      builder.addShape(shape, placement, color, readSegments(part, shape), readHidden(part));
    }
  }
  return builder.build(std::move(name));
}

}  // namespace eng
