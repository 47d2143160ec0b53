/*
 * Keeps one process-wide list of overlay drawers, in the order they were added and without empty
 * functions, until clearOverlayDrawers empties it.
 */
#include "engine/render/overlay_drawers.h"

namespace eng {
namespace {
std::vector<std::function<void(Canvas&)>>& drawers() {
  static std::vector<std::function<void(Canvas&)>> list;
  return list;
}
}  // namespace

void addOverlayDrawer(std::function<void(Canvas&)> drawer) {
  if (drawer) drawers().push_back(std::move(drawer));
}

namespace detail {
const std::vector<std::function<void(Canvas&)>>& overlayDrawers() { return drawers(); }
void clearOverlayDrawers() { drawers().clear(); }
}  // namespace detail

}  // namespace eng
