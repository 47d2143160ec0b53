/*
 * Keeps handles to the sounds one player has started and passes its requests to the current
 * AudioSystem, doing nothing when there is none. Settings last sent are compared on each update,
 * so the voice is touched only after a change. Handles need no clearing when a sound ends, since
 * the audio system ignores one whose voice has moved on.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/class_registry.h"

namespace eng {

AudioSource::~AudioSource() { stop(); }

void AudioSource::play() {
  AudioSystem* audio = AudioSystem::current();
  if (!audio) return;
  audio->stop(main_);
  // Remembered so that the next update() finds no difference and sends nothing.
  applied_ = settings();
  main_ = audio->play(clip, applied_);
}

void AudioSource::stop() {
  AudioSystem* audio = AudioSystem::current();
  if (!audio) return;
  audio->stop(main_);
  for (SoundHandle& s : oneShots_) audio->stop(s);
  main_ = {};
  oneShots_.fill({});
}

bool AudioSource::isPlaying() const {
  const AudioSystem* audio = AudioSystem::current();
  if (!audio) return false;
  if (audio->isPlaying(main_)) return true;
  for (const SoundHandle& s : oneShots_)
    if (audio->isPlaying(s)) return true;
  return false;
}

void AudioSource::playOneShot(const AudioClipRef& oneShot, float volumeScale) {
  AudioSystem* audio = AudioSystem::current();
  if (!audio || !oneShot) return;
  // The slots form a ring of four: a fifth one-shot overwrites the first handle, and stop() can
  // then no longer reach that sound.
  oneShots_[nextOneShot_] = audio->play(oneShot, VoiceSettings{pitch, volume * volumeScale, false});
  nextOneShot_ = (nextOneShot_ + 1) % oneShots_.size();
}

void AudioSource::update() {
  const VoiceSettings now = settings();
  if (now.pitch == applied_.pitch && now.gain == applied_.gain && now.loop == applied_.loop) return;
  applied_ = now;
  if (AudioSystem* audio = AudioSystem::current()) audio->change(main_, now);
}

void AudioSource::onEnable() {
  if (playOnAwake && clip) play();
}

void AudioSource::onDisable() { stop(); }

ENG_REGISTER(AudioSource) {
  c.field("clip", &AudioSource::clip)
      .field("pitch", &AudioSource::pitch)
      .field("volume", &AudioSource::volume)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .method("play", &AudioSource::play)
      .method("stop", &AudioSource::stop);
}

}  // namespace eng
