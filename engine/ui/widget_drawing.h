#pragma once
// Draws the shown widget trees into the interface pass: roots bottom first, each tree parents
// before children and earlier siblings before later ones. The interface facility registers it as
// an overlay drawer; tests call it with a canvas of their own.
#include "engine/render/canvas.h"

namespace eng {

void drawWidgets(Canvas& canvas);

}  // namespace eng
