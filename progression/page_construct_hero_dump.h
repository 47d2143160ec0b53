#pragma once
// The state dump's "heroPage" section (null while the page is closed): the open tab, the codes
// looked at, the caption and whether it shows an error, the description, the code previewed, the
// rows built and those marked, and the preview's sale badge. `call heroPage.row CODE` taps a row.
#include <string>
#include <string_view>

#include "engine/scene/field_traits.h"

eng::Json DumpHeroPage();
bool CallHeroPage(std::string_view operation, std::string_view argument, std::string& error);
