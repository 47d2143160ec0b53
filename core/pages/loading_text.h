#pragma once
// A loading text that shows it is alive: its dots grow from none to three and start again. The
// words are the label's own (set in the current language by the page); only the dots change.
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"

class LoadingText : public eng::Behaviour {
 public:
  eng::Ref<eng::Label> myText;
  float timeStep = 0.35f;  // seconds per dot

  // From no dots again.
  void Restart();

  void onEnable() override { Restart(); }
  void update() override;

 private:
  float elapsed_ = 0.0f;
  int dots_ = -1;
};
