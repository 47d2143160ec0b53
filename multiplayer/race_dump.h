#pragma once
// The "race" section of the state dump, and its test-only operation `call race.setAvatar FILE`,
// which gives the player an avatar from a PNG or JPEG file.
#include <string>
#include <string_view>

#include "engine/scene/field_traits.h"

eng::Json DumpRace();
bool CallRace(std::string_view operation, std::string_view argument, std::string& error);
