#pragma once
// What the platform bridges add to the game at start: the --ads option, the desktop's host
// activity and the dump's "ads" section.
#include <vector>

#include "engine/app/app.h"

void AddBridgesFlags(std::vector<eng::GameFlag>& flags);
// A bad --ads value is logged and the ads stay off.
void StartBridges(eng::App& app);
