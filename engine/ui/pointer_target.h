#pragma once
// Widgets that take the pointer (buttons, toggles, sliders, scroll lists, text inputs) derive from
// PointerTarget besides Behaviour. The topmost one under a pointer that goes down holds the touch
// until it ends: it is told of the press, of every later frame of it, and of its end.
#include <glm/glm.hpp>

#include "engine/ui/widget_rect.h"

namespace eng {

struct PointerEvent {
  glm::vec2 screen;      // pixels, origin bottom left
  glm::vec2 local;       // the widget's own frame, reference units
  bool inside;           // within the widget's rectangle and clip
  ui::LocalRect rect;    // the widget's rectangle in its own frame
};

class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  virtual void pointerDown(const PointerEvent&) {}
  // Every frame of the touch after the first, the last one included.
  virtual void pointerDrag(const PointerEvent&) {}
  virtual void pointerUp(const PointerEvent&) {}
  // The touch went elsewhere (a scroll list took the drag) or the widget was hidden during it.
  virtual void pointerCancel() {}
  // A touch that starts here and then drags is handed to the scroll list the widget sits in.
  virtual bool passesDragsOn() const { return false; }
};

}  // namespace eng
