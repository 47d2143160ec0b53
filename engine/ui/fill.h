#pragma once
// Which part of its rectangle a partly filled picture shows.
#include <array>
#include <string_view>

#include "engine/scene/field_traits.h"
#include "engine/ui/polygon_clip.h"
#include "engine/ui/widget_rect.h"

namespace eng {

// horizontal: a bar growing from the left (from the right when filling from the end); vertical:
// from the bottom (the top); radial: a sweep round the centre starting straight up (straight
// down), clockwise unless told otherwise. The sweep goes round the rectangle as if it were square,
// so a quarter reaches a corner.
enum class FillMethod { none, horizontal, vertical, radial };

template <>
struct EnumNames<FillMethod> {
  static constexpr std::array<std::string_view, 4> names{"none", "horizontal", "vertical", "radial"};
};

namespace ui {

struct FillSettings {
  FillMethod method = FillMethod::none;
  float amount = 1.0f;
  bool fromEnd = false;
  bool clockwise = true;
};

// One convex piece of the shown part, as the half-planes that cut it out.
struct FillPiece {
  HalfPlane planes[2];
  int planeCount = 0;
};

// The shown part of `rect` as up to four pieces (a radial sweep takes one per quarter); returns
// their number, 0 when nothing shows. A whole fill is one piece without planes.
int fillPieces(const FillSettings& fill, const LocalRect& rect, std::array<FillPiece, 4>& out);

}  // namespace ui
}  // namespace eng
