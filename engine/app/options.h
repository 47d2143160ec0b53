#pragma once
// The command line of the game.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

enum class HostKind { windowed, offscreen, headless };

struct Options {
  HostKind host = HostKind::windowed;
  // Frames wait for the wall clock, 60 a second, whatever the host; game time per frame is unchanged.
  bool paced = false;
  std::filesystem::path dataDir;
  // Set when the data folder is the default one: if another copy of the game holds it, this one
  // plays as a guest in a folder beside it instead of refusing to start.
  bool guestIfDataDirInUse = false;
  std::filesystem::path contentDir;
  std::optional<std::filesystem::path> script;
  std::uint64_t seed = 1;
  int width = 480;
  int height = 800;
  std::string language;
  std::string clock;
  std::string scene;
  bool help = false;
  // Game-specific switches that were given, from the list the game declared.
  std::vector<std::string> gameFlags;
  // Game-specific options that take a value, as given (each at most once).
  std::vector<std::pair<std::string, std::string>> gameValues;

  bool hasGameFlag(std::string_view name) const;
  // The value given for a game option, or nullopt when it was not given.
  std::optional<std::string> gameValue(std::string_view name) const;
};

// Parses argv; on a bad argument returns nullopt and sets `error` to a message naming it.
// `gameFlags` lists the switches and options (with their help lines) that the game adds.
struct GameFlag {
  std::string name;
  std::string help;
  // What the option's value is called in the help ("URL"); empty for a switch without a value.
  std::string value;
};
std::optional<Options> parseOptions(int argc, const char* const* argv, const std::filesystem::path& defaultContent,
                                    const std::vector<GameFlag>& gameFlags, std::string& error);
std::string usageText(const std::string& program, const std::vector<GameFlag>& gameFlags);
// $XDG_DATA_HOME/velloran, else ~/.local/share/velloran.
std::filesystem::path defaultDataDir();

}  // namespace eng
