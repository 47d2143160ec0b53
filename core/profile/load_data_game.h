#pragma once
// Wakes before everything else in the main scene: counts this start of the game and loads the
// saved profile into the state hub, so every other behaviour starts on the player's values.
#include "engine/scene/behaviour.h"

class LoadDataGame : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> listResources;

  void awake() override;
};
