#pragma once
// Puts a preferences file on the disk from a thread of its own, so that a save never holds up a
// frame: writing, renaming and flushing a file costs about a millisecond here, and several on a
// phone's flash. Each text handed over replaces one not yet written, so a burst of saves costs one
// write; every write is the same atomic replacement a save in the foreground makes, flushed to disk.
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace eng::detail {

class BackgroundWriter {
 public:
  explicit BackgroundWriter(std::filesystem::path file);
  // Writes what is still pending, then stops.
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  void write(std::string text);
  // Returns once everything handed over is on the disk (or its failure logged).
  void wait();

 private:
  void run();

  std::filesystem::path file_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::optional<std::string> pending_;
  bool writing_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace eng::detail
