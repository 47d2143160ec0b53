#pragma once
// The countdown after a pause: "Resume in" over a big number that counts 3, 2, 1 while the clock
// is still frozen; the number itself (UpdateCountTime) starts the clock again at the end.
#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"
#include "engine/ui/label.h"

class MessageTimeCount : public eng::Behaviour {
 public:
  eng::Template effectTimeShow;
  glm::vec3 pointShow{0.0f, -35.0f, 0.0f};
  int numberBegin = 3;
  eng::Ref<eng::Label> textStartIn;

  void StartCount();
};
