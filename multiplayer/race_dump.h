#pragma once
// The "race" section of the state dump (with the lobby and room dialogs under "lobby"), and its
// test-only operations: `call race.setAvatar FILE` gives the player an avatar from a PNG or JPEG
// file, `call race.streamPicture KIND` hands the opponent's stream a made-up picture.
#include <string>
#include <string_view>

#include "engine/scene/field_traits.h"

eng::Json DumpRace();
bool CallRace(std::string_view operation, std::string_view argument, std::string& error);
