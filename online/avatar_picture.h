#pragma once
// A player's picture from a list row: small enough to be a face, never a way to fill the memory.
#include <cstdint>
#include <span>
#include <string>

#include "engine/render/image.h"

inline constexpr std::size_t kMaxAvatarBytes = std::size_t{1} << 20;
inline constexpr int kMaxAvatarSide = 1024;

// False, with `error` saying why, for more than 1 MiB, bytes that are not a picture, or a picture
// wider or taller than 1024 pixels; `out` is then untouched.
bool DecodeAvatar(std::span<const std::uint8_t> bytes, eng::Image& out, std::string& error);
