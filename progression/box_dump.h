#pragma once
// The state dump's "box" section (null while the box page is closed): whether the current box is
// open, whether a tap is taken, the prize's kind and amount (null before it shows), its title and
// description, the tap hint, and the boxes left. `call box.roll R` makes the next prize draw roll R
// (0 to 99), so a script can choose the prize's kind.
#include <string>
#include <string_view>

#include "engine/scene/field_traits.h"

eng::Json DumpBox();
bool CallBox(std::string_view operation, std::string_view argument, std::string& error);
