#pragma once
// A sound player on an object. Set the clip, pitch, volume and loop, then play. Changes to pitch,
// volume and loop reach the playing sound within the frame. Hiding or destroying the object stops
// it; a clone copies the settings, not the playing sound.
#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/behaviour.h"

namespace eng {

class AudioSource final : public Behaviour {
 public:
  AudioClipRef clip;
  float pitch = 1.0f;
  float volume = 1.0f;
  bool loop = false;
  // Plays the clip each time the player is shown.
  bool playOnAwake = false;

  ~AudioSource() override;

  // Starts the clip from its beginning, cutting off what this player was playing.
  void play();
  // Stops the clip and every one-shot of this player.
  void stop();
  // Whether the clip or any one-shot of this player is still sounding.
  bool isPlaying() const;
  // Plays another clip once over this player's own sound, at its pitch and volume × volumeScale.
  void playOneShot(const AudioClipRef& oneShot, float volumeScale = 1.0f);

  void update() override;
  void onEnable() override;
  void onDisable() override;

 private:
  VoiceSettings settings() const { return VoiceSettings{pitch, volume, loop}; }

  SoundHandle main_;
  VoiceSettings applied_;
  // The latest one-shots; an older one plays on but is no longer followed.
  std::array<SoundHandle, 4> oneShots_{};
  std::size_t nextOneShot_ = 0;
};

}  // namespace eng
