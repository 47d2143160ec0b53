/*
 * Shares a fixed set of backend voices among all sounds. Each start stamps its voice with a fresh
 * serial and returns the pair as a handle; later calls act only while the voice still carries that
 * serial, so a stale handle does nothing. Settings pass through one range check on their way to
 * the backend.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

namespace eng {
namespace {

AudioSystem* gCurrent = nullptr;
// Counted across every system of the process, so a handle kept from another game never matches.
std::uint64_t gNextSerial = 1;

// Backends are only ever given values they can play: a pitch of zero or less would stall a voice.
VoiceSettings playable(VoiceSettings s) {
  // A pitch of -1 becomes 0.01 and one of 20 becomes 8.
  s.pitch = std::clamp(s.pitch, 0.01f, 8.0f);
  s.gain = std::max(s.gain, 0.0f);
  return s;
}

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(std::move(backend)), voices_(std::size_t(backend_->voiceCount())) {
  gCurrent = this;
}

AudioSystem::~AudioSystem() {
  // A system created later may already have taken the place, and must keep it.
  if (gCurrent == this) gCurrent = nullptr;
}

AudioSystem* AudioSystem::current() { return gCurrent; }

// Returns the first idle voice at once. With all busy, serials 5 (looping), 7 and 9 give up 7: the
// lowest serial among those not looping. Only when every voice loops does the oldest loop go.
int AudioSystem::pickVoice() const {
  int oldest = -1;
  int oldestOneShot = -1;
  for (int i = 0; i < int(voices_.size()); ++i) {
    if (!backend_->isPlaying(i)) return i;
    const Voice& v = voices_[std::size_t(i)];
    if (oldest < 0 || v.serial < voices_[std::size_t(oldest)].serial) oldest = i;
    if (!v.loop && (oldestOneShot < 0 || v.serial < voices_[std::size_t(oldestOneShot)].serial)) oldestOneShot = i;
  }
  return oldestOneShot >= 0 ? oldestOneShot : oldest;
}

SoundHandle AudioSystem::play(const AudioClipRef& clip, const VoiceSettings& settings) {
  if (!clip || voices_.empty()) return {};
  const VoiceSettings s = playable(settings);
  const int voice = pickVoice();
  const std::uint64_t serial = gNextSerial++;
  voices_[std::size_t(voice)] = Voice{serial, s.loop};
  backend_->start(voice, clip, s);
  history_.record(clip, s);
  return SoundHandle{voice, serial};
}

bool AudioSystem::owns(SoundHandle sound) const {
  return sound.voice >= 0 && sound.voice < int(voices_.size()) &&
         voices_[std::size_t(sound.voice)].serial == sound.serial;
}

void AudioSystem::stop(SoundHandle sound) {
  if (owns(sound)) backend_->stop(sound.voice);
}

bool AudioSystem::isPlaying(SoundHandle sound) const { return owns(sound) && backend_->isPlaying(sound.voice); }

void AudioSystem::change(SoundHandle sound, const VoiceSettings& settings) {
  if (!owns(sound)) return;
  const VoiceSettings s = playable(settings);
  // pickVoice() reads this flag, so it must follow what the backend was told.
  voices_[std::size_t(sound.voice)].loop = s.loop;
  backend_->change(sound.voice, s);
}

void AudioSystem::prepare(const AudioClipRef& clip) {
  if (clip) backend_->prepare(clip);
}

void playSound(const AudioClipRef& clip, float pitch, float gain) {
  if (AudioSystem* audio = AudioSystem::current()) audio->play(clip, VoiceSettings{pitch, gain, false});
}

}  // namespace eng
