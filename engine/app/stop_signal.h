#pragma once
// SIGTERM and SIGINT (a system shutting down, Ctrl-C in a terminal) end the game at the end of the
// frame, as a quit does: the profile is flushed and everything is closed in order, where the
// default action would kill the process on the spot.
namespace eng {

void catchStopSignals();
bool stopSignalled();

}  // namespace eng
