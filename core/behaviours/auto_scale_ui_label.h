#pragma once
// A label's backing that grows with its text: a fixed width plus so much per character, the text
// keeping its margin inside it.
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_rect.h"

class AutoScaleUILabel : public eng::Behaviour {
 public:
  float widthStart = 100.0f;
  float widthPerUnit = 7.0f;
  eng::Ref<eng::WidgetRect> background;
  eng::Ref<eng::Label> myText;
  float deltaWidth = 0.0f;

  void start() override;
  void update() override;
};
