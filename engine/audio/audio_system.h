#pragma once
// The sound of the running game: hands out the backend's voices, remembers what was started for
// the state dump, and gives game code one call to play a sound.
//
// Sounds run on real time: they go on playing while the game is paused (time scale 0).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/app/system.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/sound_history.h"

namespace eng {

// One started sound. It stops answering once its voice has been given to another sound.
struct SoundHandle {
  int voice = -1;
  std::uint64_t serial = 0;
};

class AudioSystem final : public System {
 public:
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
  ~AudioSystem() override;
  // The running game's sound; null when there is none (a world without an App).
  static AudioSystem* current();

  // Starts the clip on a free voice; when none is free, the oldest sound is cut off, one that does
  // not loop before one that does (the music is the last to go). A null clip plays nothing.
  SoundHandle play(const AudioClipRef& clip, const VoiceSettings& settings);
  void stop(SoundHandle sound);
  bool isPlaying(SoundHandle sound) const;
  void change(SoundHandle sound, const VoiceSettings& settings);
  void prepare(const AudioClipRef& clip);

  const SoundHistory& history() const { return history_; }
  AudioBackend& backend() { return *backend_; }

 private:
  struct Voice {
    std::uint64_t serial = 0;  // which start owns the voice; also how old it is
    bool loop = false;
  };
  bool owns(SoundHandle sound) const;
  int pickVoice() const;

  std::unique_ptr<AudioBackend> backend_;
  std::vector<Voice> voices_;
  SoundHistory history_;
};

// Plays a clip once through the running game's sound, if there is one.
void playSound(const AudioClipRef& clip, float pitch = 1.0f, float gain = 1.0f);

}  // namespace eng
