#pragma once
// Starting another program of the desktop (the browser through xdg-open, systemd-run): always by
// an argument vector, never through a shell, so no text from outside can change what runs.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The program's file on PATH, or nothing when there is none.
std::optional<std::filesystem::path> findOnPath(std::string_view program);

// Starts argv[0] (found on PATH) with the rest as its arguments, detached: the game does not wait
// for it and leaves no zombie behind. False, with a reason, when it could not be started.
bool launchDetached(const std::vector<std::string>& argv, std::string& error);

// Runs argv to its end and gives its exit status (nothing when it could not run or was killed).
std::optional<int> runToEnd(const std::vector<std::string>& argv, std::string& error);

}  // namespace eng
