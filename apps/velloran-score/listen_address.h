#pragma once
// HOST:PORT as the servers' --listen takes it.
#include <optional>
#include <string>
#include <string_view>

struct ListenAddress {
  std::string host;
  int port = 0;
};

// Nothing for a missing host, a missing colon or a port that is not 0..65535.
std::optional<ListenAddress> parseListenAddress(std::string_view text);
