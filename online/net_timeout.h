#pragma once
// --net-timeout S: the connect and read timeouts of every request, so tests of a dead or silent
// server finish in seconds.
#include <string_view>

#include "engine/app/app.h"

inline constexpr std::string_view kNetTimeoutOption = "--net-timeout";

// False, with `error` naming the value, when it is not a number of seconds above 0.
bool ApplyNetTimeout(const eng::App& app, std::string& error);
