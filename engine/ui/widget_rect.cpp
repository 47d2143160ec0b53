/*
 * Works out a widget's rectangle from its anchors, pivot, position and size. localRectOf climbs to
 * a top root or an object without a parent, and placeIn then fits each rectangle into the one
 * above on the way back down. setExtent turns that sum round to find the size that gives a wanted
 * extent.
 */
#include "engine/ui/widget_rect.h"

#include "engine/scene/game_object.h"
#include "engine/ui/widget_root.h"

namespace eng {

ENG_REGISTER(WidgetRect) { WidgetRect::describe(c); }

void WidgetRect::describe(ClassBuilder<WidgetRect>& c) {
  c.field("anchorMin", &WidgetRect::anchorMin_)
      .field("anchorMax", &WidgetRect::anchorMax_)
      .field("pivot", &WidgetRect::pivot_)
      .field("anchoredPosition", &WidgetRect::anchoredPosition_)
      .field("size", &WidgetRect::size_);
}

std::span<const AnimatedPropertyInfo> WidgetRect::animatedProperties() const {
  static constexpr AnimatedPropertyInfo list[] = {{"anchoredPosition", 2}, {"size", 2}};
  return list;
}

void WidgetRect::setAnimatedProperty(int index, const glm::vec4& value) {
  // The indices follow the order of the list in animatedProperties, so the two must change
  // together.
  if (index == 0) anchoredPosition_ = glm::vec2(value);
  if (index == 1) size_ = glm::vec2(value);
}

WidgetRect::Placed WidgetRect::placeIn(glm::vec2 parentMin, glm::vec2 parentMax) const {
  const glm::vec2 parentSize = parentMax - parentMin;
  const glm::vec2 spanMin = parentMin + parentSize * anchorMin_;
  const glm::vec2 span = parentSize * (anchorMax_ - anchorMin_);
  const glm::vec2 extent = span + size_;
  // The first value is the pivot point in the parent's frame; the other two are corners measured
  // from that point. A parent from -100 to 100 with anchors 0 and 1, size -20, pivot 0.5 and
  // position 0 gives a span of 200, an extent of 180, a pivot point at 0 and corners at -90 and
  // 90.
  return {spanMin + span * pivot_ + anchoredPosition_, -extent * pivot_, extent * (1.0f - pivot_)};
}

glm::vec2 WidgetRect::rectSize() const { return ui::localRectOf(gameObject()).size(); }

void WidgetRect::setExtent(int axis, float extent) {
  // What the anchors span now decides how much of the extent `size` has to give.
  const GameObject* parent = gameObject().parent();
  const float parentExtent = parent ? ui::localRectOf(*parent).size()[axis] : 0.0f;
  // With a parent 200 wide and anchors 0.25 and 0.75, a width of 130 leaves a size of 30.
  size_[axis] = extent - parentExtent * (anchorMax_[axis] - anchorMin_[axis]);
}

void WidgetRect::setWidth(float width) { setExtent(0, width); }
void WidgetRect::setHeight(float height) { setExtent(1, height); }

namespace ui {

LocalRect localRectOf(const GameObject& object) {
  if (const auto* root = object.getComponent<WidgetRoot>(); root && root->isTopRoot()) {
    const glm::vec2 half = root->sizeFor(deviceScreenSize()) * 0.5f;
    return {-half, half};
  }
  const LocalRect parent = object.parent() ? localRectOf(*object.parent()) : LocalRect{};
  if (const auto* rect = object.getComponent<WidgetRect>()) {
    const WidgetRect::Placed placed = rect->placeIn(parent.min, parent.max);
    return {placed.min, placed.max};
  }
  // An object without a WidgetRect hands its parent's rectangle on unchanged to its children.
  return parent;
}

}  // namespace ui
}  // namespace eng
