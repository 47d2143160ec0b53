#pragma once
// A placeholder that goes away as soon as the picture it stands in for (a downloaded avatar, say)
// has been set.
#include "engine/scene/behaviour.h"
#include "engine/ui/picture.h"

class AutoDisableMe : public eng::Behaviour {
 public:
  eng::Ref<eng::Picture> imageCheck;

  void start() override;
  void fixedUpdate() override;
};
