#include "runner/play_sparks_skis.h"

#include "engine/scene/class_registry.h"

ENG_REGISTER(PlaySparksSkis) {
  c.field("parLeft", &PlaySparksSkis::parLeft)
      .field("parRight", &PlaySparksSkis::parRight)
      .method("PlayParticle", &PlaySparksSkis::PlayParticle);
}

void PlaySparksSkis::PlayParticle(bool leftSide) {
  eng::ParticleEmitter* sparks = leftSide ? parLeft.get() : parRight.get();
  if (!sparks) return;
  // A new wall restarts the sparks rather than letting the last burst run out.
  sparks->stop(true);
  sparks->play(true);
}
