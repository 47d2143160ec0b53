#pragma once
// The top of a widget tree: it lays the reference layout (480 × 800 by default) over the whole
// screen, scaled to keep its aspect. `match` 0 keeps the reference width across the screen (a
// taller screen shows more height), 1 keeps the height, values between blend the two. Trees are
// drawn, and take the pointer, in `sortOrder` (higher on top), then in the order they were shown.
// A root inside another root's tree is an ordinary object of that tree.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/class_registry.h"

namespace eng {

class WidgetRoot final : public Behaviour {
 public:
  static void describe(ClassBuilder<WidgetRoot>& c);

  glm::vec2 referenceSize() const { return referenceSize_; }
  float match() const { return match_; }
  int sortOrder() const { return sortOrder_; }
  void setSortOrder(int order) { sortOrder_ = order; }

  // Screen pixels per reference unit on a screen of this size.
  float scaleFor(glm::vec2 screen) const;
  // The frame of the root object: its origin at the screen's centre, one unit `scaleFor` pixels.
  glm::mat3 toScreen(glm::vec2 screen) const;
  // The screen in reference units.
  glm::vec2 sizeFor(glm::vec2 screen) const { return screen / scaleFor(screen); }

  // True when no ancestor of this root is itself a root.
  bool isTopRoot() const;

  // Shown top roots in drawing order (bottom first). The list is reused from call to call.
  static const std::vector<WidgetRoot*>& shownInOrder();

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  glm::vec2 referenceSize_{480.0f, 800.0f};
  float match_ = 0.0f;
  int sortOrder_ = 0;
  std::uint64_t shownSerial_ = 0;
};

namespace ui {
// The screen size widgets are laid out on when nothing draws: the device's.
glm::vec2 deviceScreenSize();
}  // namespace ui

}  // namespace eng
