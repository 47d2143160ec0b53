#pragma once
// The interface pass: textured, coloured quads in screen pixels (origin bottom left), drawn after
// the cameras in the order they were added, batched by texture, alpha blended. Widgets and text add
// quads from an overlay drawer during the frame's drawing. Texture coordinates put (0, 0) at the
// image's bottom-left corner and (1, 1) at its top-right (its rows run from the top, so its last
// row ends at v 0): the default shows an image upright. Images are uploaded again when their
// version changes.
#include <functional>
#include <glm/glm.hpp>

#include "engine/render/image.h"

namespace eng {

struct CanvasQuad {
  glm::vec2 min;                // bottom-left corner, screen pixels
  glm::vec2 max;                // top-right corner
  glm::vec2 uvMin{0.0f, 0.0f};  // texture coordinates of the bottom-left corner
  glm::vec2 uvMax{1.0f, 1.0f};
  glm::vec4 color{1.0f};        // multiplies the texture; an A8 texture gives alpha only
  const Image* texture = nullptr;  // null: plain colour
  // Pixels outside this rectangle are not drawn (masks, scroll lists); max < min means no clip.
  glm::vec2 clipMin{0.0f};
  glm::vec2 clipMax{-1.0f};
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void add(const CanvasQuad& quad) = 0;
  // A quad with its four corners given (rotated or skewed shapes, radial fills as fans of quads).
  virtual void addCorners(const glm::vec2 corners[4], const glm::vec2 uvs[4], const glm::vec4& color,
                          const Image* texture, glm::vec2 clipMin, glm::vec2 clipMax) = 0;
  // An upright rectangle of one opaque colour (screen pixels, clipped like a quad), in order with
  // the quads. It is drawn before the screen's cameras, which leave the pixels under it unshaded,
  // and quads added before it stay hidden under it.
  virtual void addOpaque(glm::vec2 min, glm::vec2 max, const glm::vec4& color) = 0;
  virtual glm::ivec2 size() const = 0;
};

// Overlay drawers run, in the order registered, before the cameras draw, and their quads are drawn
// after every camera, over the screen; the interface facility registers one. On the headless host
// nothing draws and they are not called. The list starts empty for every game started (before the
// facilities install), so a drawer never outlives the game that added it.
void addOverlayDrawer(std::function<void(Canvas&)> drawer);

}  // namespace eng
