#pragma once
// Clips the widgets under it to its rectangle, for drawing and for the pointer alike.
//
// Content field: showGraphic (false: the mask's own graphics are not drawn, only its clip counts).
#include "engine/scene/behaviour.h"
#include "engine/scene/class_registry.h"

namespace eng {

class Mask final : public Behaviour {
 public:
  static void describe(ClassBuilder<Mask>& c);

  bool showGraphic() const { return showGraphic_; }
  void setShowGraphic(bool show) { showGraphic_ = show; }

 private:
  bool showGraphic_ = true;
};

}  // namespace eng
