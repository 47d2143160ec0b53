#pragma once
// Reads Ogg Vorbis files (music), mono or stereo.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/decoded_sound.h"

namespace eng {

// The decoded samples of an OGG file's bytes; nullopt with a message when they cannot be used.
std::optional<DecodedSound> decodeOgg(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace eng
