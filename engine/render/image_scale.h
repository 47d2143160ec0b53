#pragma once
// Shrinking a picture to fit a box, keeping its shape: each new pixel is the average of the old
// pixels it covers. A picture that fits already is returned as it is.
#include "engine/render/image.h"

namespace eng {

Image scaledToFit(const Image& image, int maxWidth, int maxHeight);

}  // namespace eng
