/*
 * Works out from the clock's unscaled time how long each sound would last, without producing any.
 * Nothing runs between calls: a voice's end is noticed when isPlaying() is asked.
 */
#include "engine/audio/silent_backend.h"

#include <cmath>

#include "engine/time/clock.h"

namespace eng {

SilentBackend::SilentBackend(const Clock& clock, int voices) : clock_(clock), voices_(std::size_t(voices)) {}

// At pitch 2, three seconds after the last start or change add 6 seconds of clip.
double SilentBackend::playedNow(const Voice& v) const {
  return v.played + (clock_.unscaledTime() - v.since) * double(v.settings.pitch);
}

void SilentBackend::start(int voice, const AudioClipRef& clip, const VoiceSettings& settings) {
  Voice& v = voices_[std::size_t(voice)];
  v.duration = clip ? clip->duration() : 0.0;
  v.settings = settings;
  v.played = 0.0;
  v.since = clock_.unscaledTime();
  // A clip without length never becomes active, even when looping.
  v.active = v.duration > 0.0;
}

void SilentBackend::stop(int voice) { voices_[std::size_t(voice)].active = false; }

void SilentBackend::change(int voice, const VoiceSettings& settings) {
  Voice& v = voices_[std::size_t(voice)];
  if (!isPlaying(voice)) return;
  // Time up to now is banked at the old pitch before the new one applies.
  v.played = playedNow(v);
  v.since = clock_.unscaledTime();
  // A loop let go of finishes the pass it is in.
  if (v.settings.loop && !settings.loop) v.played = std::fmod(v.played, v.duration);
  v.settings = settings;
}

bool SilentBackend::isPlaying(int voice) const {
  const Voice& v = voices_[std::size_t(voice)];
  if (!v.active) return false;
  return v.settings.loop || playedNow(v) < v.duration;
}

}  // namespace eng
