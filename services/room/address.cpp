/*
 * Splits an address at its last colon, checks the port strictly, and turns it back into text.
 */
#include "services/room/address.h"

#include <charconv>

namespace room {

std::optional<Address> parseAddress(std::string_view text, std::string& error, bool allowAnyPort) {
  // The last colon splits, so "::1:47800" gives host "::1" and port 47800.
  const auto colon = text.rfind(':');
  if (colon == std::string_view::npos || colon == 0) {
    error = "\"" + std::string(text) + "\" is not HOST:PORT";
    return std::nullopt;
  }
  const std::string_view portText = text.substr(colon + 1);
  unsigned port = 0;
  const auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
  // The whole text must be digits: "80x" stops early and "70000" is over the limit, so both are
  // refused.
  if (portText.empty() || ec != std::errc{} || end != portText.data() + portText.size() || port > 65535 ||
      (port == 0 && !allowAnyPort)) {
    error = "\"" + std::string(portText) + "\" is not a port (1 to 65535)";
    return std::nullopt;
  }
  std::string_view host = text.substr(0, colon);
  // "[::1]" becomes "::1"; toText() does not put the brackets back.
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  return Address{std::string(host), std::uint16_t(port)};
}

std::string toText(const Address& address) { return address.host + ":" + std::to_string(address.port); }

// Compares text only; no name is looked up.
bool isLoopback(const Address& address) {
  return address.host == "localhost" || address.host == "::1" || address.host.rfind("127.", 0) == 0;
}

}  // namespace room
