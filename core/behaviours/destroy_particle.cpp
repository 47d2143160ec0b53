/*
 * Plays one sound on start and books the destruction of its own object. A non-empty listSound
 * replaces sound with a random pick before anything is played.
 */
#include "core/behaviours/destroy_particle.h"

#include "core/hub/modules.h"
#include "engine/anim/particle_emitter.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/random.h"

ENG_REGISTER(DestroyParticle) {
  c.field("sound", &DestroyParticle::sound)
      .field("listSound", &DestroyParticle::listSound)
      .field("timeMore", &DestroyParticle::timeMore);
}

void DestroyParticle::start() {
  if (!listSound.empty()) sound = listSound[std::size_t(eng::random().range(0, int(listSound.size())))];
  // A coin sound rises in pitch with the stream of coins, as picked-up coins do.
  if (sound) Modules::PlayAudioClipFree(sound, sound->name() == "EatCoin");
  if (timeMore < 0.0f) return;
  const auto* particles = gameObject().getComponent<eng::ParticleEmitter>();
  // An emitter lasting 2 with a timeMore of 0.5 gives a delay of 2.5; without an emitter the delay
  // is timeMore alone.
  gameObject().world().destroy(&gameObject(), timeMore + (particles ? particles->duration : 0.0f));
}
