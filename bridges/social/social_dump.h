#pragma once
// The "social" section of the state dump, and its operations for scripts: `call social.login`,
// which starts the login as the results page's button does, and `call social.mountBoard PATH`,
// which moves the finished friend board under that object as the results page's friends tab does.
#include <string>
#include <string_view>

#include "engine/scene/field_traits.h"

eng::Json DumpSocial();
bool CallSocial(std::string_view operation, std::string_view argument, std::string& error);
