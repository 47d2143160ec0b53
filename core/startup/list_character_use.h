#pragma once
// The catalogue of heroes and hoverboards: every hero and board template, handed to the state
// hub. It outlives the loading scene.
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"

class ListCharacterUse : public eng::Behaviour {
 public:
  std::vector<eng::Template> listHeroUse;
  std::vector<eng::Template> listSkisUse;

  void start() override;
};
