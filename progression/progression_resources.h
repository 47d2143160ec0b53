#pragma once
// The authored kinds of the daily goals, handed to the hub when the scene wakes: the mission
// pickup kinds (icon and model each, in order) and the letter models of challenge words.
#include "core/hub/modules_fields.h"
#include "engine/scene/behaviour.h"

class ProgressionResources : public eng::Behaviour {
 public:
  modules_types::StringList missionIcons;
  modules_types::TemplateList missionModels;
  modules_types::StringList letters;
  modules_types::TemplateList letterModels;

  void awake() override;
};
