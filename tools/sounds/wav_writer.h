#pragma once
// Writes mono 16-bit PCM WAV files.
#include <filesystem>
#include <span>
#include <string>

namespace soundgen {

// Samples at ±1 full scale. Writes beside the target and renames over it, so an interrupted build
// never leaves half a file. False with a message when the file cannot be written.
bool writeWav(const std::filesystem::path& file, std::span<const float> samples, int sampleRate, std::string& error);

}  // namespace soundgen
