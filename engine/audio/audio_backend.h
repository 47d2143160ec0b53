#pragma once
// What plays the sound: a fixed set of voices, each playing one clip at a time. The audio system
// decides which voice plays what; a backend only does as it is told.
#include "engine/audio/audio_clip.h"

namespace eng {

struct VoiceSettings {
  float pitch = 1.0f;
  float gain = 1.0f;
  bool loop = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  virtual int voiceCount() const = 0;
  // Plays the clip on the voice from its beginning, cutting off what the voice played before.
  virtual void start(int voice, const AudioClipRef& clip, const VoiceSettings& settings) = 0;
  virtual void stop(int voice) = 0;
  // Changes pitch, gain or looping of what the voice is playing.
  virtual void change(int voice, const VoiceSettings& settings) = 0;
  virtual bool isPlaying(int voice) const = 0;
  // Makes a clip ready to start without work in the frame.
  virtual void prepare(const AudioClipRef&) {}
};

}  // namespace eng
