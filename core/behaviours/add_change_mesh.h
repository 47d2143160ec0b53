#pragma once
// Puts a copy of a model template under its object when it starts, keeping the template's own
// placement: one holder, several looks.
#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"

class AddChangeMesh : public eng::Behaviour {
 public:
  eng::Template objectCheck;

  void start() override;
};
