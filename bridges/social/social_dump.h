#pragma once
// The "social" section of the state dump, and its operation `call social.login`, which starts the
// login as the results page's button does.
#include <string>
#include <string_view>

#include "engine/scene/field_traits.h"

eng::Json DumpSocial();
bool CallSocial(std::string_view operation, std::string_view argument, std::string& error);
