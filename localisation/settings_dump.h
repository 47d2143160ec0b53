#pragma once
// The "settings" and "languageList" sections of the state dump, and their script operations:
// `call settings.slide VALUE` moves the sensitivity slider as a drag does, `call
// languages.choose INDEX` taps that entry of the open language list.
#include <string>
#include <string_view>

#include "engine/scene/field_traits.h"

eng::Json DumpSettings();
eng::Json DumpLanguageList();
bool CallSettings(std::string_view operation, std::string_view argument, std::string& error);
bool CallLanguages(std::string_view operation, std::string_view argument, std::string& error);
