#pragma once
// Where the game's score requests go: the service it runs itself (the default), a server named
// with --score-server URL, or nowhere (--score-server off).
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view kScoreServerOption = "--score-server";
// Where the game's own service listens (127.0.0.1:8711 by default; port 0 takes a free port, which
// is how tests keep off the default port).
inline constexpr std::string_view kScoreListenOption = "--score-listen";

struct ScoreServerChoice {
  enum class Kind { embedded, remote, off };
  Kind kind = Kind::embedded;
  // The remote server's address, ending in "/", the scripts' names follow it.
  std::string base;
  std::string listenHost = "127.0.0.1";
  int listenPort = 8711;
};

// Nothing, with `error` naming the option and what was wrong, for a value the game cannot use.
std::optional<ScoreServerChoice> chooseScoreServer(const std::optional<std::string>& server,
                                                   const std::optional<std::string>& listen, std::string& error);
