#pragma once
// Lets an object's own animation hide it (an event at the end of a message's clip).
#include "engine/scene/behaviour.h"

class DisableMe : public eng::Behaviour {
 public:
  void DisableObjects();
};
