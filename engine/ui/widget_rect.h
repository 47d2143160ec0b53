#pragma once
// The rectangle of a widget, anchored in its parent's rectangle on the 480 × 800 reference layout.
//
// Anchors are fractions of the parent's rectangle (0,0 its bottom-left corner, 1,1 its top-right).
// With both anchors at one point the rectangle is `size` big and its pivot sits `anchoredPosition`
// away from that point; with anchors apart, the rectangle spans them and `size` is what it has more
// than that span (0,0 with anchors 0,0 and 1,1 fills the parent). The pivot (fractions of the
// rectangle itself) is where the object's own frame has its origin: the widget's Transform moves,
// turns and scales it about that point, on top of the anchored layout. Clips may key
// "anchoredPosition" and "size" (2 numbers each), besides the Transform's scale.
#include <glm/glm.hpp>

#include "engine/anim/animated_property.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/class_registry.h"

namespace eng {

class WidgetRect final : public Behaviour, public AnimatedProperty {
 public:
  static void describe(ClassBuilder<WidgetRect>& c);

  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 anchoredPosition() const { return anchoredPosition_; }
  glm::vec2 size() const { return size_; }
  void setAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
  }
  void setPivot(glm::vec2 pivot) { pivot_ = pivot; }
  void setAnchoredPosition(glm::vec2 position) { anchoredPosition_ = position; }
  void setSize(glm::vec2 size) { size_ = size; }

  // The rectangle inside a parent rectangle given in the parent's frame: where this pivot lands,
  // and the rectangle's corners in its own frame (relative to the pivot).
  struct Placed {
    glm::vec2 pivotPosition;
    glm::vec2 min;
    glm::vec2 max;
  };
  Placed placeIn(glm::vec2 parentMin, glm::vec2 parentMax) const;

  // The rectangle's current width and height in reference units, from its parents' rectangles.
  glm::vec2 rectSize() const;
  float width() const { return rectSize().x; }
  float height() const { return rectSize().y; }
  // Makes the rectangle this wide or high under its current anchors.
  void setWidth(float width);
  void setHeight(float height);

  std::span<const AnimatedPropertyInfo> animatedProperties() const override;
  void setAnimatedProperty(int index, const glm::vec4& value) override;

 private:
  void setExtent(int axis, float extent);

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 anchoredPosition_{0.0f};
  glm::vec2 size_{100.0f};
};

namespace ui {

// An object's rectangle in its own frame (relative to its pivot): a root's is the screen in
// reference units, a WidgetRect's its anchored rectangle, any other object's its parent's.
// Objects outside every root have an empty parent rectangle.
struct LocalRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  glm::vec2 size() const { return max - min; }
};
LocalRect localRectOf(const GameObject& object);

}  // namespace ui
}  // namespace eng
