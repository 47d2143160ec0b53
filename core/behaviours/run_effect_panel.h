#pragma once
// A full-screen transition panel: it either opens by itself when it starts (and goes away once
// opened) or waits to be closed over the page before a scene change.
#include "engine/scene/behaviour.h"

class RunEffectPanel : public eng::Behaviour {
 public:
  bool startOpen = true;
  float timeRun = 1.1f;

  void start() override;
  void CallClose();

 private:
  void setTrigger(const char* trigger);
};
