#pragma once
// Two small sections of the state dump.
//   "shadow": the hero's blob shadow: {"shown", "x", "y", "z", "on"} ("on" names the object the ray
//   last hit), nulls without a hero or a clone, and "clones": how many shadow clones there are.
//   "messages": the run's two big messages, each {"shown", "texts": [each text, "" when hidden]},
//   the bonus one also with "type" (the last type shown). Operations for tests:
//   `call messages.showBonusRoad TYPE` and `call messages.showWinLose TYPE[;TITLE;BONUS]`.
#include <string>
#include <string_view>

#include "engine/scene/field_traits.h"

eng::Json DumpShadow();
eng::Json DumpMessages();
bool CallMessages(std::string_view operation, std::string_view argument, std::string& error);
