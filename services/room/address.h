#pragma once
// "HOST:PORT" as the room server's flags and the game's --room-server take it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace room {

struct Address {
  std::string host;
  std::uint16_t port = 0;
  bool operator==(const Address&) const = default;
};

inline constexpr std::string_view kDefaultAddress = "127.0.0.1:47800";

// A port of 1 to 65535 (0 too when `allowAnyPort`); nullopt with a message naming the fault.
std::optional<Address> parseAddress(std::string_view text, std::string& error, bool allowAnyPort = false);
std::string toText(const Address& address);
// 127.x.x.x, ::1 and "localhost": a game may host the server itself there.
bool isLoopback(const Address& address);

}  // namespace room
