#include "tests/support/video_probe.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

extern char** environ;

namespace eng::testing {
namespace {

std::optional<std::filesystem::path> onPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::filesystem::path candidate = std::filesystem::path(folder) / name;
    if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

// Runs the program with these arguments (no shell) and gives what it wrote on stdout.
bool runForOutput(std::vector<std::string> args, std::string& out, int& status) {
  int ends[2];
  if (::pipe(ends) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
  posix_spawn_file_actions_addclose(&actions, ends[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  if (rc != 0) {
    ::close(ends[0]);
    return false;
  }
  char buffer[4096];
  for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) out.append(buffer, std::size_t(n));
  ::close(ends[0]);
  ::waitpid(pid, &status, 0);
  return true;
}

}  // namespace

bool haveFfprobe() { return onPath("ffprobe").has_value(); }

std::optional<VideoFacts> probeVideo(const std::filesystem::path& file, std::string& error) {
  const auto ffprobe = onPath("ffprobe");
  if (!ffprobe) {
    error = "ffprobe is not installed";
    return std::nullopt;
  }
  std::string out;
  int status = 0;
  if (!runForOutput({ffprobe->string(), "-v", "error", "-count_frames", "-print_format", "json", "-show_streams",
                     "-show_format", file.string()},
                    out, status) ||
      !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = "ffprobe cannot read " + file.string();
    return std::nullopt;
  }
  const auto json = nlohmann::json::parse(out, nullptr, false);
  if (json.is_discarded()) {
    error = "ffprobe wrote no JSON for " + file.string();
    return std::nullopt;
  }
  VideoFacts facts;
  const auto streams = json.value("streams", nlohmann::json::array());
  for (const auto& s : streams) {
    if (s.value("codec_type", "") != "video") continue;
    facts.codec = s.value("codec_name", "");
    facts.width = s.value("width", 0);
    facts.height = s.value("height", 0);
    facts.frames = std::atoi(s.value("nb_read_frames", "0").c_str());
    break;
  }
  const auto format = json.value("format", nlohmann::json::object());
  facts.duration = std::atof(format.value("duration", "0").c_str());
  const auto tags = format.value("tags", nlohmann::json::object());
  for (const auto& [key, value] : tags.items())
    if (value.is_string()) facts.tags[key] = value.get<std::string>();
  return facts;
}

}  // namespace eng::testing
