#pragma once
// A list the player scrolls by dragging: it moves its content (usually a RowLayout of rows) inside
// its own rectangle, which clips the rows. Released, the content glides on and slows down
// (inertia), and springs back when dragged past an end (elastic) or stops at the ends (clamped).
// Drags that start on a row's button or toggle scroll the list once they pass a few units.
// Motion runs on real time, so a list scrolls in a paused game too.
//
// Content fields: content (the WidgetRect that moves; a child of the list, or of a child that
// covers the list unturned and unscaled), horizontal, vertical, elastic, elasticity (seconds to
// spring back), inertia, decelerationRate (the share of speed kept after one second).
#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"
#include "engine/scene/class_registry.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/widget_rect.h"

namespace eng {

class ScrollList final : public Behaviour, public PointerTarget {
 public:
  static void describe(ClassBuilder<ScrollList>& c);

  WidgetRect* content() const { return content_.get(); }
  void setContent(WidgetRect* content) { content_ = content; }

  // 0 shows the start (left, or bottom) end of the content, 1 the other; what does not scroll
  // (content no longer than the list) reads 0.
  glm::vec2 normalizedPosition() const;
  void setNormalizedPosition(glm::vec2 position);
  void setHorizontalNormalizedPosition(float position);
  void setVerticalNormalizedPosition(float position);

  float elasticity() const { return elasticity_; }
  void setElasticity(float seconds) { elasticity_ = seconds; }
  float decelerationRate() const { return decelerationRate_; }
  void setDecelerationRate(float rate) { decelerationRate_ = rate; }
  glm::vec2 velocity() const { return velocity_; }
  void stopMovement() { velocity_ = glm::vec2(0.0f); }

  void pointerDown(const PointerEvent& e) override;
  void pointerDrag(const PointerEvent& e) override;
  void pointerUp(const PointerEvent& e) override;
  void pointerCancel() override { dragging_ = false; }

  void lateUpdate() override;
  void onDisable() override;

 private:
  struct Bounds {
    glm::vec2 viewMin, viewMax, contentMin, contentMax;
  };
  // The view and the content in the content's parent frame; false without content.
  bool bounds(Bounds& out) const;
  // How far the content must move to sit inside the view again.
  glm::vec2 overshoot(const Bounds& b) const;
  void setAxisPosition(int axis, float position);
  glm::vec2 movable() const { return {horizontal_ ? 1.0f : 0.0f, vertical_ ? 1.0f : 0.0f}; }

  Ref<WidgetRect> content_;
  bool horizontal_ = false;
  bool vertical_ = true;
  bool elastic_ = true;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;

  bool dragging_ = false;
  glm::vec2 pressLocal_{0.0f};
  glm::vec2 pressContent_{0.0f};
  glm::vec2 lastContent_{0.0f};
  glm::vec2 velocity_{0.0f};
};

}  // namespace eng
