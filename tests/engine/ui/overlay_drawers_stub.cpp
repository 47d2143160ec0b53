// The renderer keeps the overlay drawers in the game; these tests link no renderer, so they keep
// them here and run them with a recording canvas.
#include "tests/engine/ui/ui_test_support.h"

namespace eng {

void addOverlayDrawer(std::function<void(Canvas&)> drawer) { testing::overlayDrawers().push_back(std::move(drawer)); }

namespace testing {
std::vector<std::function<void(Canvas&)>>& overlayDrawers() {
  static std::vector<std::function<void(Canvas&)>> list;
  return list;
}
}  // namespace testing

}  // namespace eng
