#pragma once
// The quads a graphic draws, in its own frame, and the hook that may change them.
#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/ui/placement.h"

namespace eng {

struct UiVertex {
  glm::vec2 position;  // the graphic's own frame, reference units
  glm::vec2 uv;        // (0, 0) is the texture's bottom-left corner
  glm::vec4 color;
};

// Four vertices a quad, going round from the bottom-left corner (bottom left, bottom right, top
// right, top left), and the texture of each quad (null: plain colour).
struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<const Image*> textures;

  void clear() {
    vertices.clear();
    textures.clear();
  }
  std::size_t quadCount() const { return textures.size(); }
  void addQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d, const Image* texture) {
    vertices.insert(vertices.end(), {a, b, c, d});
    textures.push_back(texture);
  }
  // Moves the other mesh's quads to the end of this one.
  void takeFrom(UiMesh& other) {
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    textures.insert(textures.end(), other.textures.begin(), other.textures.end());
    other.clear();
  }
};

// A behaviour that also derives from MeshModifier changes the quads of the graphics on its
// object each time they are built (a colour gradient, say): enabled modifiers run in component
// order. A modifier whose settings change calls Graphic::setMeshDirty on those graphics.
class MeshModifier {
 public:
  virtual ~MeshModifier() = default;
  virtual void modifyMesh(UiMesh& mesh) = 0;
};

namespace ui {

// Adds a mesh to the canvas through `toScreen`, every colour multiplied by `tint`. Quads entirely
// outside the clip are left out. The canvas takes one colour a quad, so a quad whose corners differ
// in colour is drawn as bands (8 along each axis where the colour changes).
void drawMesh(Canvas& canvas, const UiMesh& mesh, const glm::mat3& toScreen, glm::vec4 tint, const ScreenBox& clip);

}  // namespace ui
}  // namespace eng
