#pragma once
// The development aids (the frame-rate overlay, the character swapper) show only when the game
// is started with this switch.
#include <string_view>

inline constexpr std::string_view kDevAidsFlag = "--dev-aids";

// Whether the running game was started with --dev-aids.
bool DevAidsShown();
