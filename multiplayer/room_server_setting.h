#pragma once
// Where the game finds its room server: --room-server HOST:PORT, or "off", or by default the
// loopback address, which the game serves itself when nobody else does.
#include <string_view>

namespace eng {
class App;
}

inline constexpr std::string_view kRoomServerFlag = "--room-server";
inline constexpr std::string_view kRaceGameVersion = "v1.0";

// At start: reads the option into the room connection (nothing connects yet).
void ConfigureRoomServer(const eng::App& app);
// When the player goes online: connects unless connected or connecting. For a loopback address
// the game first tries to bind it and, when it can, serves the rooms on a thread of its own.
void ConnectRoomServer();
// Ends the rooms the game serves (their players see a lost connection).
void StopHostedRoomServer();
