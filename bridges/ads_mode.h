#pragma once
// What the desktop's house ads do, from --ads: on (they load after a moment and show), off (no ad
// ever answers, as with no network) or fail (every load fails). Scripted runs default to off, so
// no house ad covers a test that did not ask for one; a player's game defaults to on.
#include <string_view>

#include "engine/app/app.h"

enum class AdsMode { on, off, fail };

inline constexpr std::string_view kAdsOption = "--ads";

AdsMode adsMode();
std::string_view adsModeName(AdsMode mode);
// Reads --ads; false with a message naming the option and the value when it is none of the three.
bool ConfigureAdsMode(const eng::App& app, std::string& error);
