#pragma once
// A self-contained effect: plays its sound (or one drawn from a list) when it starts and goes
// away once its particles are done, unless timeMore is negative.
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/behaviour.h"

class DestroyParticle : public eng::Behaviour {
 public:
  eng::AudioClipRef sound;
  std::vector<eng::AudioClipRef> listSound;
  float timeMore = 0.0f;

  void start() override;
};
