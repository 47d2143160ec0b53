#pragma once
// Who gets the pointer: a touch that goes down on a widget that takes the pointer (or on a graphic
// that blocks it) belongs to that widget until it ends, and the touch surfaces never hear of it;
// the frames of such a touch are claimed (eng::Input::claimPointer) for any game code that reads
// the raw pointer. Any other touch goes to every shown touch surface.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/object.h"

namespace eng {

class Input;
class Behaviour;
class TouchSurface;
class ScrollList;
struct PointerEvent;

namespace ui {

class WidgetTree;

class PointerDispatch {
 public:
  // `tree` is laid out for this frame.
  void run(Input& input, const WidgetTree& tree);
  bool touching() const { return owner_ != Owner::none; }

 private:
  enum class Owner { none, widget, blocked, surfaces };
  void begin(const WidgetTree& tree, glm::vec2 screen);
  void move(const WidgetTree& tree, glm::vec2 screen);
  void end(const WidgetTree& tree, glm::vec2 screen);
  // Ends a touch that never saw its release.
  void abandon();
  void reportToSurfaces(int phase, glm::vec2 screen);
  // The event for the widget holding the touch; false when it is no longer laid out.
  bool eventFor(const WidgetTree& tree, const Behaviour& widget, glm::vec2 screen, PointerEvent& out) const;
  ScrollList* enclosingList() const;

  Owner owner_ = Owner::none;
  Ref<Behaviour> widget_;
  glm::vec2 pressScreen_{0.0f};
  glm::vec2 lastScreen_{0.0f};
  float pressScale_ = 1.0f;
  std::vector<Ref<TouchSurface>> surfaces_;
};

}  // namespace ui
}  // namespace eng
