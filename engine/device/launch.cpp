/*
 * Runs other programs by looking them up on PATH, spawning them with the game's environment and
 * waiting for their exit status. runToEnd joins spawn and waitFor, and launchDetached builds on it
 * by running the wanted program through setsid, so the wait covers only setsid itself. Failures
 * come back as empty results or false, with the reason in the error string.
 */
#include "engine/device/launch.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace eng {
namespace fs = std::filesystem;

namespace {

// The pointers borrow the strings of argv, which must stay alive and unchanged until the spawn.
// The closing null marks the end of the list for posix_spawn.
std::vector<char*> argvPointers(const std::vector<std::string>& argv) {
  std::vector<char*> out;
  for (const std::string& arg : argv) out.push_back(const_cast<char*>(arg.c_str()));
  out.push_back(nullptr);
  return out;
}

// Spawns argv[0] from PATH; the child's pid, or nothing with the reason.
std::optional<pid_t> spawn(const std::vector<std::string>& argv, std::string& error) {
  if (argv.empty()) {
    error = "nothing to start";
    return std::nullopt;
  }
  const auto program = findOnPath(argv[0]);
  if (!program) {
    error = argv[0] + " is not on PATH";
    return std::nullopt;
  }
  std::vector<char*> args = argvPointers(argv);
  pid_t pid = 0;
  // posix_spawn returns the error number itself, so strerror takes that value and not errno.
  if (const int failed = posix_spawn(&pid, program->c_str(), nullptr, nullptr, args.data(), environ)) {
    error = "could not start " + program->string() + ": " + std::strerror(failed);
    return std::nullopt;
  }
  return pid;
}

std::optional<int> waitFor(pid_t pid) {
  int status = 0;
  // A signal can interrupt the wait, which is then repeated; giving up there would leave the child
  // unreaped.
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return std::nullopt;
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

}  // namespace

std::optional<fs::path> findOnPath(std::string_view program) {
  // A name with a slash is a path already and skips the search.
  if (program.find('/') != std::string_view::npos) {
    if (::access(std::string(program).c_str(), X_OK) == 0) return fs::path(program);
    return std::nullopt;
  }
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view dir = rest.substr(0, colon);
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    // Empty entries are skipped, though shells read them as the current directory.
    if (dir.empty()) continue;
    const fs::path candidate = fs::path(dir) / program;
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

bool launchDetached(const std::vector<std::string>& argv, std::string& error) {
  // setsid starts the program in a session of its own and leaves at once: the program is then
  // reaped by the system, not left a zombie of the game, and the game waits only for that moment.
  if (argv.empty() || !findOnPath(argv[0])) {
    error = (argv.empty() ? std::string("nothing") : argv[0]) + " is not on PATH";
    return false;
  }
  std::vector<std::string> detached = {"setsid", "--fork"};
  detached.insert(detached.end(), argv.begin(), argv.end());
  const auto status = runToEnd(detached, error);
  if (status == 0) return true;
  if (error.empty()) error = "could not start " + argv[0];
  return false;
}

std::optional<int> runToEnd(const std::vector<std::string>& argv, std::string& error) {
  const auto pid = spawn(argv, error);
  if (!pid) return std::nullopt;
  const auto status = waitFor(*pid);
  if (!status) error = argv[0] + " did not finish normally";
  return status;
}

}  // namespace eng
