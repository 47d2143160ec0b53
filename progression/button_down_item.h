#pragma once
// The expander of a shop row: a tap opens the row from its closed height to its open height over
// a few physics steps (closing any other open row of the list), or closes it again; taps while it
// moves do nothing. While it opens the list stops springing and gliding, so the row grows in place.
#include "engine/scene/behaviour.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/widget_rect.h"

class ButtonDownItem : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> listItems;  // the list's row container
  float minHeightItem = 80.0f;
  float maxHeightItem = 160.0f;
  int timeRun = 10;
  bool statusOpen = false;
  eng::Ref<eng::WidgetRect> objParent;     // the scrolled content
  eng::Ref<eng::ScrollList> myScrollrect;  // the scroll view
  float pointWorld = -1.0f;

  void start() override;
  void fixedUpdate() override;
  void ButtonClick();
  void ButtonDown();
  void ButtonUp();

  bool Animating() const { return mesRun; }

 private:
  float originElas = 0.0f, originDeceler = 0.0f;
  eng::WidgetRect* layoutEdit = nullptr;
  float stepRun = 0.0f;
  bool mesRun = false;
  int runTime = 0;
  int typeRun = 1;
  bool pullUp = false;
};
