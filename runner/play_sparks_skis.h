#pragma once
// The sparks a hoverboard throws off while it rides along a wall, on the side of the wall.
#include "engine/anim/particle_emitter.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

class PlaySparksSkis : public eng::Behaviour {
 public:
  eng::Ref<eng::ParticleEmitter> parLeft;
  eng::Ref<eng::ParticleEmitter> parRight;

  void PlayParticle(bool leftSide);
};
