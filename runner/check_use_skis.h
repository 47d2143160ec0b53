#pragma once
// The spare board on the hero's back: shown while a board is in stock and none is under the feet.
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

class CheckUseSkis : public eng::Behaviour {
 public:
  // Where the board in use is attached; a child there means the hero rides it.
  eng::Ref<eng::GameObject> boneControllSkis;
  eng::Ref<eng::GameObject> meshShowSkis;

  void fixedUpdate() override;
};
