/*
 * Checks the two option texts and merges them into one choice that starts from the embedded
 * defaults. The listen address is checked first, whatever the server option says, so a bad one
 * fails the call even for a remote server or "off".
 */
#include "online/score_server_choice.h"

#include "engine/net/url.h"

std::optional<ScoreServerChoice> chooseScoreServer(const std::optional<std::string>& server,
                                                   const std::optional<std::string>& listen, std::string& error) {
  ScoreServerChoice choice;
  if (listen) {
    const std::size_t colon = listen->rfind(':');
    const std::string port = colon == std::string::npos ? "" : listen->substr(colon + 1);
    // The length and digit checks must come before `std::stoi`, which throws on empty or oversized
    // text. "70000" passes them and is refused by the range test; a missing colon leaves the port
    // empty and a leading one means no host.
    if (colon == 0 || port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos ||
        std::stoi(port) > 65535) {
      error = std::string(kScoreListenOption) + " takes HOST:PORT, not \"" + *listen + "\"";
      return std::nullopt;
    }
    choice.listenHost = listen->substr(0, colon);
    choice.listenPort = std::stoi(port);
  }
  if (!server) return choice;
  if (*server == "off") {
    choice.kind = ScoreServerChoice::Kind::off;
    return choice;
  }
  const auto parsed = eng::net::parseUrl(*server);
  if (!parsed.url) {
    error = std::string(kScoreServerOption) + " takes an http(s) address or off, not \"" + *server + "\": " + parsed.error;
    return std::nullopt;
  }
  choice.kind = ScoreServerChoice::Kind::remote;
  choice.base = server->ends_with('/') ? *server : *server + "/";
  return choice;
}
