/*
 * Builds clips from samples that are already decoded; a silent clip is an ordinary one with no
 * samples, so its duration is 0.
 */
#include "engine/audio/audio_clip.h"

namespace eng {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {}

std::shared_ptr<const AudioClip> AudioClip::silent(std::string name) {
  return std::make_shared<const AudioClip>(std::move(name), 44100, 1, std::vector<std::int16_t>{});
}

}  // namespace eng
