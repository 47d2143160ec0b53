#pragma once
// Plays nothing, but keeps time as if it did: a voice is playing for its clip's length, divided by
// its pitch, on the game's unscaled clock (so pausing the game does not hold sounds), and forever
// while it loops. Used by the headless host and when no sound device opens.
#include <vector>

#include "engine/audio/audio_backend.h"

namespace eng {

class Clock;

class SilentBackend final : public AudioBackend {
 public:
  explicit SilentBackend(const Clock& clock, int voices = 32);
  const char* name() const override { return "silent"; }
  int voiceCount() const override { return int(voices_.size()); }
  void start(int voice, const AudioClipRef& clip, const VoiceSettings& settings) override;
  void stop(int voice) override;
  void change(int voice, const VoiceSettings& settings) override;
  bool isPlaying(int voice) const override;

 private:
  struct Voice {
    double duration = 0.0;
    VoiceSettings settings;
    // Seconds of the clip played up to `since`, so a pitch change counts from when it happened.
    double played = 0.0;
    double since = 0.0;
    bool active = false;
  };
  double playedNow(const Voice& v) const;

  const Clock& clock_;
  std::vector<Voice> voices_;
};

}  // namespace eng
