/*
 * Writes each message that reaches the current level to stderr and, while one is open, to a log
 * file; one mutex guards the level, the file and the output.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>

namespace eng::log {
namespace {

// The net worker logs too, so writes are serialised.
std::mutex gMutex;
Level gLevel = Level::info;
std::FILE* gFile = nullptr;

const char* levelName(Level level) {
  switch (level) {
    case Level::debug: return "debug";
    case Level::info: return "info";
    case Level::warning: return "warning";
    case Level::error: return "error";
  }
  return "?";
}

}  // namespace

void setLevel(Level level) {
  std::lock_guard lock(gMutex);
  gLevel = level;
}

void setFile(const std::filesystem::path& path) {
  std::lock_guard lock(gMutex);
  if (gFile) std::fclose(gFile);
  // If the open fails gFile is null, and lines go to stderr alone.
  gFile = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void write(Level level, std::string_view text) {
  std::lock_guard lock(gMutex);
  if (level < gLevel) return;
  std::fprintf(stderr, "[%s] %.*s\n", levelName(level), int(text.size()), text.data());
  if (gFile) {
    std::fprintf(gFile, "[%s] %.*s\n", levelName(level), int(text.size()), text.data());
    // Flushed after each line so that a later crash of the process does not lose it.
    std::fflush(gFile);
  }
}

}  // namespace eng::log
