#pragma once
// The state dump's "reward" section: the reward panel as the player sees it, and the section's
// operation that pays a reward through it.
#include <string>
#include <string_view>

#include "engine/scene/field_traits.h"

// {"shown", "icon" (the picture's sprite name), "amount" (the text, "x15"), "title" (empty when
// hidden)}.
eng::Json DumpReward();

// "grant KIND;AMOUNT": the reward panel with an empty title, as a mission or the chest pays.
bool CallReward(std::string_view operation, std::string_view argument, std::string& error);
