#pragma once
// The dump's "ads" section: the mode, the ad-unit manager's states and flags, the outcomes its
// rewarded-video callbacks heard, which host screen is up, and the video package last asked for.
// Its test operation `call ads.requestVideo true|false` asks for a rewarded video as the game's
// callers do, with a handler that only records what it hears.
#include <string>
#include <string_view>

#include "engine/scene/field_traits.h"

eng::Json DumpAds();
bool CallAds(std::string_view operation, std::string_view argument, std::string& error);
