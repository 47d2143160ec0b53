/*
 * Plays an optional sound and the emitter of each direct child that has one; emitters deeper down
 * are not looked for. IsPlay() reports on child 0 alone, so callers waiting for the end need the
 * longest-lasting emitter there.
 */
#include "core/behaviours/play_particle.h"

#include "core/hub/modules.h"
#include "engine/anim/particle_emitter.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"

ENG_REGISTER(PlayParticle) {
  c.field("audioPlay", &PlayParticle::audioPlay).method("Play", &PlayParticle::Play);
}

void PlayParticle::Play(bool isCoins) {
  if (audioPlay) Modules::PlayAudioClipFree(audioPlay, isCoins);
  eng::GameObject& self = gameObject();
  for (int i = 0; i < self.childCount(); ++i)
    if (auto* particles = self.child(i)->getComponent<eng::ParticleEmitter>()) particles->play(true);
}

bool PlayParticle::IsPlay() const {
  const eng::GameObject& self = gameObject();
  if (self.childCount() == 0) return false;
  const auto* particles = self.child(0)->getComponent<eng::ParticleEmitter>();
  return particles && particles->isPlaying();
}
