// Puts the room connection into every game: the "room" section of the dump and its test-only
// operation `call room.rpc "METHOD TARGET [TEXT]"`, a procedure on view 1 sent as this player.
#include <sstream>

#include "engine/app/app.h"
#include "engine/app/facility.h"
#include "engine/net/room_connection.h"

namespace eng::net {
namespace {

std::optional<::room::Target> targetNamed(const std::string& name) {
  if (name == "all") return ::room::Target::all;
  if (name == "others") return ::room::Target::others;
  if (name == "master") return ::room::Target::master;
  return std::nullopt;
}

bool callRoom(std::string_view operation, std::string_view argument, std::string& error) {
  if (operation != "rpc") {
    error = "room has no operation " + std::string(operation) + " (it has rpc)";
    return false;
  }
  std::istringstream in{std::string(argument)};
  std::string method, targetName;
  in >> method >> targetName;
  std::string text;
  std::getline(in >> std::ws, text);
  const auto target = targetNamed(targetName);
  if (method.empty() || !target) {
    error = "room.rpc takes \"METHOD all|others|master [TEXT]\", not \"" + std::string(argument) + "\"";
    return false;
  }
  if (!roomConnection().inRoom()) {
    error = "room.rpc needs a room, and the game is " + std::string(toText(roomConnection().state()));
    return false;
  }
  std::vector<::room::Arg> args;
  if (!text.empty()) args.emplace_back(text);
  roomConnection().call(1, *target, method, std::move(args));
  return true;
}

const FacilityRegistration registerRoom{"room", 40, [](App& app) {
  app.dump().addSection("room", [] { return roomConnection().dump(); }, {}, callRoom);
}};

}  // namespace
}  // namespace eng::net
