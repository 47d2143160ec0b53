/*
 * Scrolls by moving the content's anchored position, which is the only record of where the list
 * stands. Every query therefore measures the content against the view anew, through bounds() and
 * then overshoot(). While a touch lasts, pointerDrag() places the content and lateUpdate() only
 * samples its speed; after release lateUpdate() uses that speed to glide, spring back or stop.
 */
#include "engine/ui/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "engine/base/motion.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "engine/ui/row_layout.h"

namespace eng {
namespace {

// Below this speed (reference units a second) gliding stops.
constexpr float kRestSpeed = 1.0f;

// How far content dragged `overshoot` past an end shows: less and less the further it goes.
float rubberBand(float overshoot, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  // The result nears the view size but never reaches it: in a view of 200, an overshoot of 200
  // shows as about 71.
  return (1.0f - 1.0f / (std::abs(overshoot) * 0.55f / viewSize + 1.0f)) * viewSize * (overshoot < 0.0f ? -1.0f : 1.0f);
}

}  // namespace

ENG_REGISTER(ScrollList) { ScrollList::describe(c); }

void ScrollList::describe(ClassBuilder<ScrollList>& c) {
  c.field("content", &ScrollList::content_)
      .field("horizontal", &ScrollList::horizontal_)
      .field("vertical", &ScrollList::vertical_)
      .field("elastic", &ScrollList::elastic_)
      .field("elasticity", &ScrollList::elasticity_)
      .field("inertia", &ScrollList::inertia_)
      .field("decelerationRate", &ScrollList::decelerationRate_);
}

bool ScrollList::bounds(Bounds& out) const {
  WidgetRect* content = content_.get();
  if (!content || !content->gameObject().parent()) return false;
  // Rows are placed before measuring, so the length is right even when rows changed since the last
  // layout. This makes a const query move widgets.
  if (auto* layout = content->gameObject().getComponent<RowLayout>(); layout && layout->enabled()) layout->arrange();
  const ui::LocalRect view = ui::localRectOf(*content->gameObject().parent());
  const WidgetRect::Placed placed = content->placeIn(view.min, view.max);
  // The placed corners are relative to the pivot; adding its position brings them into the
  // parent's frame, where the view is measured.
  const glm::vec2 pivot = placed.pivotPosition + glm::vec2(content->transform().localPosition());
  out = {view.min, view.max, pivot + placed.min, pivot + placed.max};
  return true;
}

// The result is a correction to add to the position. With a view of 0..100 and content at
// -150..90, the top falls short by 10, so the result is +10. Axes that do not scroll give 0.
glm::vec2 ScrollList::overshoot(const Bounds& b) const {
  glm::vec2 off(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    const float contentSize = b.contentMax[axis] - b.contentMin[axis];
    const float viewSize = b.viewMax[axis] - b.viewMin[axis];
    if (contentSize <= viewSize)
      // Short content rests at the start: the top of a column, the left of a row.
      off[axis] = axis == 1 ? b.viewMax[axis] - b.contentMax[axis] : b.viewMin[axis] - b.contentMin[axis];
    else if (b.contentMin[axis] > b.viewMin[axis])
      off[axis] = b.viewMin[axis] - b.contentMin[axis];
    else if (b.contentMax[axis] < b.viewMax[axis])
      off[axis] = b.viewMax[axis] - b.contentMax[axis];
  }
  return off * movable();
}

glm::vec2 ScrollList::normalizedPosition() const {
  Bounds b;
  glm::vec2 n(0.0f);
  if (!bounds(b)) return n;
  for (int axis = 0; axis < 2; ++axis) {
    const float free = (b.contentMax[axis] - b.contentMin[axis]) - (b.viewMax[axis] - b.viewMin[axis]);
    // A view of 0..100 over content at -50..250 leaves 200 free and reads 0.25. During an elastic
    // overshoot the result can leave 0..1.
    if (free > 0.0f) n[axis] = (b.viewMin[axis] - b.contentMin[axis]) / free;
  }
  return n;
}

void ScrollList::setAxisPosition(int axis, float position) {
  Bounds b;
  if (!bounds(b)) return;
  const float free = (b.contentMax[axis] - b.contentMin[axis]) - (b.viewMax[axis] - b.viewMin[axis]);
  glm::vec2 p = content_->anchoredPosition();
  if (free <= 0.0f)
    p[axis] += overshoot(b)[axis];  // nothing to scroll: the content rests at its start
  else
    p[axis] += b.viewMin[axis] - std::clamp(position, 0.0f, 1.0f) * free - b.contentMin[axis];
  content_->setAnchoredPosition(p);
  // Without this an earlier glide would carry the content away from the place just set.
  velocity_[axis] = 0.0f;
}

void ScrollList::setNormalizedPosition(glm::vec2 position) {
  setAxisPosition(0, position.x);
  setAxisPosition(1, position.y);
}
void ScrollList::setHorizontalNormalizedPosition(float position) { setAxisPosition(0, position); }
void ScrollList::setVerticalNormalizedPosition(float position) { setAxisPosition(1, position); }

void ScrollList::pointerDown(const PointerEvent& e) {
  if (!content_) return;
  dragging_ = true;
  pressLocal_ = e.local;
  pressContent_ = lastContent_ = content_->anchoredPosition();
  velocity_ = glm::vec2(0.0f);
}

void ScrollList::pointerDrag(const PointerEvent& e) {
  if (!dragging_ || !content_) return;
  // Worked out from the press, not from the last frame, because the rubber band needs the full
  // drag distance and the shown position has already been shortened by it.
  glm::vec2 p = pressContent_ + (e.local - pressLocal_) * movable();
  // Written before measuring, since bounds() reads the content where it stands.
  content_->setAnchoredPosition(p);
  Bounds b;
  if (!bounds(b)) return;
  const glm::vec2 off = overshoot(b);
  for (int axis = 0; axis < 2; ++axis) {
    if (off[axis] == 0.0f) continue;
    // Takes back the whole overshoot, then returns the damped part. In a view of 200, content 200
    // too far has a correction of -200, so it moves by about -129 and 71 remains showing.
    p[axis] += elastic_ ? off[axis] - rubberBand(off[axis], b.viewMax[axis] - b.viewMin[axis]) : off[axis];
  }
  content_->setAnchoredPosition(p);
}

// The velocity is kept, for lateUpdate() to glide on.
void ScrollList::pointerUp(const PointerEvent&) { dragging_ = false; }

void ScrollList::onDisable() {
  dragging_ = false;
  velocity_ = glm::vec2(0.0f);
}

void ScrollList::lateUpdate() {
  const float dt = Time::unscaledDeltaTime();
  WidgetRect* content = content_.get();
  if (dt <= 0.0f || !content) return;
  glm::vec2 p = content->anchoredPosition();
  if (dragging_) {
    // The speed at release is the drag's recent speed, smoothed over a few frames.
    const glm::vec2 speed = (p - lastContent_) / dt;
    // Each frame moves a share dt * 10 of the way to the new speed, a fifth at 0.02 s, capped at
    // all of it for long frames. Holding still before release lets the speed die away, so the list
    // is not flung.
    velocity_ += (speed - velocity_) * std::min(1.0f, dt * 10.0f);
    lastContent_ = p;
    return;
  }
  Bounds b;
  if (!bounds(b)) return;
  const glm::vec2 off = overshoot(b);
  if (off == glm::vec2(0.0f) && velocity_ == glm::vec2(0.0f)) return;
  for (int axis = 0; axis < 2; ++axis) {
    if (movable()[axis] == 0.0f) continue;
    float& v = velocity_[axis];
    // Closes the last hundredth of a unit at once, so the spring comes to a definite rest.
    if (elastic_ && std::abs(off[axis]) < 0.01f && off[axis] != 0.0f) {
      p[axis] += off[axis];
      v = 0.0f;
    } else if (elastic_ && off[axis] != 0.0f) {
      p[axis] = smoothDamp(p[axis], p[axis] + off[axis], v, elasticity_, dt);
    } else if (inertia_) {
      // Raising the rate to dt makes the slowing independent of the frame rate: 0.135 leaves about
      // 0.37 of the speed after half a second, and two such steps leave 0.135.
      v *= std::pow(std::clamp(decelerationRate_, 0.0f, 1.0f), dt);
      if (std::abs(v) < kRestSpeed) v = 0.0f;
      p[axis] += v * dt;
    } else {
      v = 0.0f;
    }
  }
  content->setAnchoredPosition(p);
  // Measured again because the content has just moved.
  if (!elastic_ && bounds(b)) {
    // Clamped: the content stops at the ends.
    const glm::vec2 back = overshoot(b);
    for (int axis = 0; axis < 2; ++axis)
      if (back[axis] != 0.0f) velocity_[axis] = 0.0f;
    content->setAnchoredPosition(p + back);
  }
}

}  // namespace eng
