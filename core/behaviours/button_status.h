#pragma once
// Colours a button as usable or not, and makes it so: the background takes one colour, the text
// and the icon (each where there is one) another.
#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

class ButtonStatus : public eng::Behaviour {
 public:
  eng::Ref<eng::Picture> myBackground;
  eng::Ref<eng::Label> myText;
  eng::Ref<eng::Picture> myIcon;
  glm::vec4 enableColorBackground{1.0f};
  glm::vec4 disableColorBackground{0.6f, 0.6f, 0.6f, 1.0f};
  glm::vec4 enableColorText{1.0f};
  glm::vec4 disableColorText{0.85f, 0.85f, 0.85f, 1.0f};

  void Enable();
  void Disable();

 private:
  void show(bool usable, glm::vec4 background, glm::vec4 text);
};
