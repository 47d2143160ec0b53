#pragma once
// Triangle geometry built from low-poly recipes: flat faces, a colour per vertex, texture
// coordinates. A mesh never changes once built, so every object that shows it shares one copy and
// the renderer draws all of them in one instanced call.
//
// Recipe format (a mesh asset content/meshes/NAME.json, or inline as a MeshRenderer's "mesh"):
//
//   {"parts": [
//     {"shape": "box", "color": "#E8442E", "position": [0, 0.5, 0], "rotation": [0, 45, 0],
//      "scale": [1, 1, 2]},
//     {"shape": "cylinder", "segments": 10, "color": "#FFD23F", "position": [0, 1.5, 0]},
//     {"mesh": "lamp_post", "position": [2, 0, 0]}
//   ]}
//
// Shapes are unit sized and centred on their pivot, so a part's scale is its size in units:
//   box       a cube from -0.5 to 0.5 on every axis; "segments" [nx, ny, nz] (or n for all three)
//             splits its faces into a grid
//   cylinder  radius 0.5 around y, from y -0.5 to 0.5; "segments" n around (default 12, at least
//             3) or [around, rows]
//   cone      as the cylinder, narrowing to a point at y 0.5
//   sphere    radius 0.5; "segments" around (default 12), half as many rings
//   wedge     a ramp rising towards +z: the bottom and the face at z 0.5 are full, the slope runs
//             from the bottom edge at z -0.5 to the top edge at z 0.5
//   plane     the square -0.5..0.5 in x and z at y 0, facing up; "segments" n or [nx, nz]
// The world's bend moves vertices, not faces: a part that reaches far ahead (a ground strip, a
// rail, a long wall) needs rows along its length to follow it, e.g. "segments": [1, 1, 20].
// "hide" leaves out faces that are never seen (the bottom of a thing on the ground, the back of
// one against a wall): a list of "-x", "+x", "-y", "+y", "-z", "+z", each dropping the faces of the
// unit shape that look exactly that way (a box's sides, the caps of a cylinder or cone, a wedge's
// bottom, back and sides), e.g. "hide": ["-y", "+z"].
// "mesh" instead of "shape" places a copy of another mesh asset; its colours are multiplied by the
// part's "color" (default white). A part's "color" is "#RRGGBB", "#RRGGBBAA" or [r, g, b, a];
// "position", "rotation" (Euler degrees, applied z, x, then y) and "scale" place it in the mesh.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace eng {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::u8vec4 color;
  glm::vec2 uv;
};

class Mesh {
 public:
  Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

  const std::string& name() const { return name_; }
  std::span<const MeshVertex> vertices() const { return vertices_; }
  std::span<const std::uint32_t> indices() const { return indices_; }
  int triangleCount() const { return int(indices_.size() / 3); }
  // Bounds in the mesh's own space.
  const glm::vec3& boundsMin() const { return min_; }
  const glm::vec3& boundsMax() const { return max_; }
  glm::vec3 boundsCenter() const { return (min_ + max_) * 0.5f; }
  float boundsRadius() const { return radius_; }
  // Never reused within the process: the renderer keys its uploads on it.
  std::uint64_t id() const { return id_; }

 private:
  std::string name_;
  std::vector<MeshVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  glm::vec3 min_{0.0f};
  glm::vec3 max_{0.0f};
  float radius_ = 0.0f;
  std::uint64_t id_;
};

using MeshPtr = std::shared_ptr<const Mesh>;

enum class Shape { box, cylinder, cone, sphere, wedge, plane };

// Faces of a unit shape that look exactly along an axis, one bit per direction.
using FaceMask = unsigned;
constexpr FaceMask facing(int axis, bool positive) { return 1u << unsigned(2 * axis + (positive ? 1 : 0)); }

// Appends parts to one mesh. Faces get their own vertices, so every face is lit flat.
class MeshBuilder {
 public:
  // `placement` takes the unit shape into the mesh. `segments`, 0 for the default: the box's grid
  // (x, y, z); around and rows of the cylinder and cone; around of the sphere; the plane's (x, z).
  // `hidden`: faces left out (see FaceMask).
  void addShape(Shape shape, const glm::mat4& placement, glm::vec4 color, glm::ivec3 segments = glm::ivec3(0),
                FaceMask hidden = 0);
  void addMesh(const Mesh& mesh, const glm::mat4& placement, glm::vec4 tint);
  bool empty() const { return indices_.empty(); }
  MeshPtr build(std::string name);

 private:
  // Corners counter-clockwise as seen from the side the face looks to.
  void addQuad(const glm::vec3 (&p)[4], const glm::vec2 (&uv)[4]);
  void addTriangle(const glm::vec3 (&p)[3], const glm::vec2 (&uv)[3]);
  void addFace(std::span<const glm::vec3> p, std::span<const glm::vec2> uv);

  std::vector<MeshVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  // State of the part being added.
  glm::mat4 placement_{1.0f};
  glm::mat3 normalMatrix_{1.0f};
  glm::u8vec4 color_{255};
  // Convex shapes: a face whose normal points towards `inside_` is turned round.
  bool orientOutwards_ = false;
  glm::vec3 inside_{0.0f};
  FaceMask hidden_ = 0;
};

}  // namespace eng
