#pragma once
// Sound through OpenAL Soft: a pool of sources, all heard as plain stereo (no placement in space),
// and one buffer per clip, made the first time the clip is prepared or played.
#include <memory>
#include <span>
#include <string>

#include "engine/audio/audio_backend.h"

namespace eng {

class OpenAlBackend final : public AudioBackend {
 public:
  // The named output device (empty: the system's default); null with the reason when it will not open.
  static std::unique_ptr<OpenAlBackend> openDevice(const std::string& deviceName, std::string& error);
  // A device that mixes into memory instead of a speaker; `render` pulls the mix. For tests.
  static std::unique_ptr<OpenAlBackend> openLoopback(int sampleRate, std::string& error);
  ~OpenAlBackend() override;

  const char* name() const override { return "OpenAL"; }
  const std::string& deviceName() const;
  int voiceCount() const override;
  void start(int voice, const AudioClipRef& clip, const VoiceSettings& settings) override;
  void stop(int voice) override;
  void change(int voice, const VoiceSettings& settings) override;
  bool isPlaying(int voice) const override;
  void prepare(const AudioClipRef& clip) override;

  // Loopback devices only: mixes the next stereo frames into `interleaved` (two floats a frame).
  void render(std::span<float> interleaved);

 private:
  struct Impl;
  explicit OpenAlBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
