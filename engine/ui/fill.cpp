#include "engine/ui/fill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng::ui {
namespace {

// The pieces of a sweep of `turns` (0..1) of a full turn.
int radialPieces(const FillSettings& fill, const LocalRect& rect, float turns, std::array<FillPiece, 4>& out) {
  const glm::vec2 centre = (rect.min + rect.max) * 0.5f;
  const glm::vec2 half = rect.size() * 0.5f;
  const float startAngle = fill.fromEnd ? -0.5f * std::numbers::pi_v<float> : 0.5f * std::numbers::pi_v<float>;
  const float sense = fill.clockwise ? -1.0f : 1.0f;
  // A direction of the square the rectangle is treated as, `t` turns into the sweep.
  auto direction = [&](float t) {
    const float a = startAngle + sense * t * 2.0f * std::numbers::pi_v<float>;
    return glm::vec2(std::cos(a), std::sin(a));
  };
  // Keeps the side of the ray `d` that lies towards (sign +1) or away from (-1) the sweep's sense,
  // as a half-plane of the real rectangle: the square's normal divided by the half extents.
  auto side = [&](glm::vec2 d, float sign) {
    const glm::vec2 towardsSense = glm::vec2(-d.y, d.x) * (sense * sign);
    const glm::vec2 normal = towardsSense / half;
    return HalfPlane{normal, glm::dot(normal, centre)};
  };
  int count = 0;
  for (int quarter = 0; quarter < 4; ++quarter) {
    const float from = 0.25f * float(quarter);
    if (turns <= from) break;
    const float to = std::min(turns, from + 0.25f);
    FillPiece& p = out[std::size_t(count++)];
    p.planes[0] = side(direction(from), 1.0f);
    p.planes[1] = side(direction(to), -1.0f);
    p.planeCount = 2;
  }
  return count;
}

}  // namespace

int fillPieces(const FillSettings& fill, const LocalRect& rect, std::array<FillPiece, 4>& out) {
  const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  if (fill.method == FillMethod::none || amount >= 1.0f) {
    out[0].planeCount = 0;
    return 1;
  }
  if (amount <= 0.0f) return 0;
  if (fill.method == FillMethod::radial) return radialPieces(fill, rect, amount, out);

  const int axis = fill.method == FillMethod::horizontal ? 0 : 1;
  const float extent = rect.size()[axis] * amount;
  glm::vec2 normal(0.0f);
  FillPiece& p = out[0];
  if (fill.fromEnd) {
    normal[axis] = 1.0f;  // keep what lies past max - extent
    p.planes[0] = {normal, rect.max[axis] - extent};
  } else {
    normal[axis] = -1.0f;  // keep what lies before min + extent
    p.planes[0] = {normal, -(rect.min[axis] + extent)};
  }
  p.planeCount = 1;
  return 1;
}

}  // namespace eng::ui
