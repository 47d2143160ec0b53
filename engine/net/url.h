#pragma once
// Splitting a web address into the parts a connection needs.
#include <optional>
#include <string>
#include <string_view>

namespace eng::net {

struct Url {
  std::string scheme;  // "http" or "https", lower case
  std::string host;    // a name, an IPv4 address or a bracketed IPv6 address
  int port = 0;        // the scheme's port when the address names none
  std::string target;  // path and query as sent in the request line, at least "/"
};

struct UrlParse {
  std::optional<Url> url;
  std::string error;  // why the address was refused, when url is empty
};

UrlParse parseUrl(std::string_view text);

// The address as it may appear in the log: query values can carry locations or tokens, so only
// their names are kept.
std::string loggableUrl(std::string_view text);

}  // namespace eng::net
