#pragma once
// Reads RIFF/WAVE files holding 8- or 16-bit PCM, mono or stereo, at any rate.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/decoded_sound.h"

namespace eng {

// The samples of a WAV file's bytes; nullopt with a message saying what is wrong when they are not
// a WAV file this reader can use.
std::optional<DecodedSound> decodeWav(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace eng
