#pragma once
// Shows the track's chunk pool while its object (the main game's container) is shown, and hides
// it with it, so the pool is not drawn or moved behind the other pages.
#include "engine/scene/behaviour.h"

class CheckActiveMain : public eng::Behaviour {
 public:
  void onEnable() override;
  void onDisable() override;
};
