/*
 * Splits at the last colon, so "::1:80" gives host "::1", and checks length and digits before
 * std::stoi, which therefore cannot throw; 65536 to 99999 fail the range test.
 */
#include "apps/velloran-score/listen_address.h"

std::optional<ListenAddress> parseListenAddress(std::string_view text) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  const std::string_view port = text.substr(colon + 1);
  if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  const int number = std::stoi(std::string(port));
  if (number > 65535) return std::nullopt;
  return ListenAddress{std::string(text.substr(0, colon)), number};
}
