#pragma once
// One number of the resume countdown. Its own animation (on unscaled time, the clock being frozen)
// calls UpdateValueCount once per number; past the last one the clock runs again, the countdown
// hides and the number goes.
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

class UpdateCountTime : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> parentMe;  // the countdown to hide at the end
  int timeBegin = 3;
  eng::Ref<eng::Label> myText;

  void start() override;
  void UpdateValueCount();

 private:
  void Show();
};
