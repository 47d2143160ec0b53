#include "core/hub/modules.h"
#include "engine/time/clock.h"

void Modules::PlayAudioClipFree(const AudioClipRef& audio, bool typeCoin) {
  if (!audio || volumeAction < 1) return;
  const float now = float(eng::Time::time());
  if (typeCoin) {
    // At most one coin sound in a tenth of a second; a pause of half a second starts the climb again.
    if (now - oldTimePlayCoin < 0.1f) return;
    if (oldTime == 0.0f || now - oldTime >= 0.5f) {
      pitchCoin = minPitchCoin;
    } else {
      pitchCoin = std::min(pitchCoin + numChangePith, maxPitchCoin);
    }
    oldTime = now;
  }
  eng::AudioSource* player = nullptr;
  for (const auto& ref : audioSource)
    if (ref && !ref->isPlaying()) {
      player = ref.get();
      break;
    }
  if (!player)
    for (const auto& ref : audioSource)
      if (ref) {
        player = ref.get();  // every player is busy: the first one is cut off
        break;
      }
  if (!player) return;
  player->clip = audio;
  player->pitch = typeCoin ? pitchCoin : 1.0f;
  if (typeCoin) oldTimePlayCoin = now;
  player->play();
}

void Modules::PlayAudioClipLoop(const AudioClipRef& audio, eng::GameObject* tran) {
  if (!tran) return;
  auto* player = tran->getComponent<eng::AudioSource>();
  if (!player) player = tran->addComponent<eng::AudioSource>();
  player->clip = audio;
  player->volume = float(volumeBackground);
  player->loop = true;
  player->play();
}
