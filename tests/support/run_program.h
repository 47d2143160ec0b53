#pragma once
// Starts a program with an argument vector (never through a shell) and waits for it.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng::testing {

struct ProgramRun {
  bool started = false;
  int exitCode = -1;   // -1 when it did not exit normally
  std::string output;  // what it wrote on stdout (and stderr, unless that was left out)
};

// `workingDir`: where it starts (empty: here); `withErrors`: stderr joins stdout in `output`
// rather than being dropped.
ProgramRun runProgram(const std::vector<std::string>& args, const std::filesystem::path& workingDir = {},
                      bool withErrors = true);
// The program of that name on the PATH.
std::optional<std::filesystem::path> findOnPath(const std::string& name);

}  // namespace eng::testing
