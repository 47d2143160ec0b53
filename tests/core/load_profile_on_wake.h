#pragma once
// Stands in for the start-up loader in tests: loads the profile as the main scene wakes.
#include "core/hub/modules.h"
#include "engine/scene/behaviour.h"

class LoadProfileOnWake : public eng::Behaviour {
 public:
  void awake() override { Modules::LoadDataSave(); }
};
