#pragma once
// Draws an icon recipe into a square picture: its shapes in order, each over its own outline,
// then the icon's outline and soft shadow under the lot. Edges are anti-aliased from the shapes'
// distances; the same recipe always gives the same pixels.
#include "engine/render/image.h"
#include "tools/icons/recipe.h"

namespace icongen {

// RGBA rows from the top, straight alpha (as sprites are drawn), `size` pixels on a side.
eng::Image paintIcon(const IconRecipe& recipe, int size);

}  // namespace icongen
