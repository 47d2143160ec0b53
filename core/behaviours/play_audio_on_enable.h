#pragma once
// Plays the bonus text sound each time its object is shown.
#include "engine/scene/behaviour.h"

class PlayAudioOnEnable : public eng::Behaviour {
 public:
  void onEnable() override;
};
