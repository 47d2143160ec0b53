#pragma once
// A small effect: its sound, then the particle systems of its direct children. The raised-item
// effect pools play these and wait for them to finish before reusing one.
#include "engine/audio/audio.h"
#include "engine/scene/behaviour.h"

class PlayParticle : public eng::Behaviour {
 public:
  eng::AudioClipRef audioPlay;

  // isCoins gives the sound the rising pitch of a stream of coins.
  void Play(bool isCoins);
  // Whether the first child's particle system is still playing.
  bool IsPlay() const;
};
