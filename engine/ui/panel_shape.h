#pragma once
// The shapes a picture is cut from: a plain or textured rectangle, or a rectangle with rounded
// corners drawn as nine quads over one shared disc image (so a whole screen of panels stays one
// batch), and the soft-edged version of it that drop shadows use.
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/image.h"
#include "engine/ui/polygon_clip.h"

namespace eng::ui {

struct ShapeQuad {
  ClipVertex corners[4];  // bottom left, bottom right, top right, top left
  const Image* texture;
};

// A rectangle showing the texture's part from uvMin to uvMax (null texture: plain colour).
void addRectShape(std::vector<ShapeQuad>& out, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                  const Image* texture);

// A rectangle whose corners are quarter circles of `radius` (at most half the shorter side), cut
// from a disc that fills the part uvMin..uvMax of `texture`, its coverage in alpha (the disc
// images below, placed in the glyph atlas so panels batch with their text).
void addRoundedShape(std::vector<ShapeQuad>& out, glm::vec2 min, glm::vec2 max, float radius, const Image* texture,
                     glm::vec2 uvMin, glm::vec2 uvMax);

// An antialiased disc whose quarters are `radius` pixels square (so a corner of that radius shows
// it texel for pixel): rounded corners. Radii are kept between 2 and kMaxDiscRadius; the reference
// holds until the next call.
const Image& discImage(int radius);
// A disc fading from full at its centre to nothing at its rim: soft shadow corners and edges.
const Image& softDiscImage(int radius);
constexpr int kMaxDiscRadius = 256;

}  // namespace eng::ui
