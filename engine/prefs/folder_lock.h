#pragma once
// One process per data folder: an exclusive lock on "<folder>/lock", held while the FolderLock
// lives. The kernel lets go of it when the process ends in any way, a kill included, so a lock is
// never left behind. Two copies of the game writing one profile would undo each other's saves.
#include <filesystem>
#include <string>

namespace eng {

class FolderLock {
 public:
  enum class Result { taken, inUse, failed };

  FolderLock() = default;
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Creates the folder if missing and locks it without waiting. `inUse` when another process (or
  // another FolderLock of this one) holds it; `failed`, with `error` set, when the folder or its
  // lock file cannot be made.
  Result take(const std::filesystem::path& folder, std::string& error);
  bool held() const { return fd_ >= 0; }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  int fd_ = -1;
  std::filesystem::path folder_;
};

}  // namespace eng
