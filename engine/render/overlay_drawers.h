#pragma once
// Internal: the overlay drawers registered with addOverlayDrawer (canvas.h).
#include <functional>
#include <vector>

#include "engine/render/canvas.h"

namespace eng::detail {

const std::vector<std::function<void(Canvas&)>>& overlayDrawers();
// A new game starts with none: drawers belong to the facilities of the game that added them.
void clearOverlayDrawers();

}  // namespace eng::detail
