#pragma once
// ENet's process-wide set-up, done once by whichever of the server, the game's link or a test
// peer comes first, from any thread.
#include <string>

namespace room {

bool initEnet(std::string& error);

}  // namespace room
