/*
 * Replaces, reads and sets aside whole files, mostly through POSIX calls, and turns failures into
 * text for the caller. writeAtomically fills the temp file that tempPathFor names, and its rename
 * is the step that changes the real file. removeStaleTemps recognises names of that same form, so
 * the two must change together. With syncNow the flushes are part of the write; without it a
 * caller can do them later through syncFileAndFolder. No state is kept between calls.
 */
#include "engine/prefs/safe_file.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

namespace eng::safeFile {
namespace fs = std::filesystem;

namespace {

std::string errnoText(int err) { return std::strerror(err); }

// Closes the descriptor on every path out of a function.
struct Fd {
  int fd = -1;
  explicit Fd(int f) : fd(f) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  // Closes now and reports the error of close, which is where some file systems report a failed write.
  int release() {
    int r = ::close(fd);
    // With -1 here the destructor does not close the number again, which may by then belong to
    // another open file.
    fd = -1;
    return r;
  }
};

// fsync works on the file, not on one descriptor, so a fresh read-only one also flushes what was
// written through a descriptor closed long ago.
bool syncPath(const fs::path& path, bool folder, std::string& error) {
  int flags = O_RDONLY | O_CLOEXEC;
  if (folder) flags |= O_DIRECTORY;
  Fd fd(::open(path.c_str(), flags));
  if (fd.fd < 0) {
    error = fmt::format("cannot open {} to flush it: {}", path.string(), errnoText(errno));
    return false;
  }
  if (::fsync(fd.fd) != 0) {
    // Some file systems refuse to fsync a folder; the file itself is what matters most.
    if (folder && (errno == EINVAL || errno == EBADF)) return true;
    error = fmt::format("cannot flush {}: {}", path.string(), errnoText(errno));
    return false;
  }
  return true;
}

fs::path folderOf(const fs::path& path) {
  fs::path folder = path.parent_path();
  // A bare name such as "prefs.json" has an empty parent, which can be neither opened nor listed.
  return folder.empty() ? fs::path(".") : folder;
}

}  // namespace

fs::path tempPathFor(const fs::path& path) {
  fs::path temp = path;
  temp += fmt::format(".{}.tmp", ::getpid());
  return temp;
}

int removeStaleTemps(const fs::path& path) {
  const std::string prefix = path.filename().string() + ".";
  std::error_code ec;
  int removed = 0;
  for (fs::directory_iterator it(folderOf(path), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file = it->path().filename().string();
    // For prefs.json the prefix has 11 characters, so the shortest name let through has 14. In
    // "prefs.json.412.tmp", with 18, the process id is the 18 - 11 - 4 = 3 characters in the
    // middle.
    if (file.size() < prefix.size() + 3 || !file.starts_with(prefix) || !file.ends_with(".tmp")) continue;
    // Empty for "<name>.tmp"; "prefs.json.tmp" is both prefix and suffix.
    const std::string pidText =
        file.size() >= prefix.size() + 4 ? file.substr(prefix.size(), file.size() - prefix.size() - 4) : "";
    bool stale = pidText.empty();
    // Nine digits at most fit a 32-bit pid_t, so neither stol nor the cast overflows. A name with
    // anything but digits there is left alone.
    if (!pidText.empty() && pidText.size() < 10 && pidText.find_first_not_of("0123456789") == std::string::npos) {
      // Only ESRCH proves the process gone; EPERM means that it runs under another user and may
      // still be writing its file.
      const pid_t pid = pid_t(std::stol(pidText));
      // Signal 0 only asks whether the process is there.
      stale = pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
    }
    std::error_code removeError;
    if (stale && fs::remove(it->path(), removeError)) ++removed;
  }
  return removed;
}

// Calls for the same path must not overlap within one process, as they would share a temp file.
bool writeAtomically(const fs::path& path, std::string_view contents, bool syncNow, std::string& error) {
  const fs::path folder = folderOf(path);
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    error = fmt::format("cannot create the folder {}: {}", folder.string(), ec.message());
    return false;
  }
  const fs::path temp = tempPathFor(path);
  {
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.fd < 0) {
      error = fmt::format("cannot create {}: {}", temp.string(), errnoText(errno));
      return false;
    }
    const char* data = contents.data();
    std::size_t left = contents.size();
    // write may take less than it was offered: if it takes 4096 of 10000 bytes, the next round
    // offers the other 5904. An interrupted call is simply repeated.
    while (left > 0) {
      ssize_t n = ::write(fd.fd, data, left);
      if (n < 0) {
        if (errno == EINTR) continue;
        // The text is made before release and unlink, since both can overwrite errno.
        error = fmt::format("cannot write {}: {}", temp.string(), errnoText(errno));
        fd.release();
        ::unlink(temp.c_str());
        return false;
      }
      data += n;
      left -= std::size_t(n);
    }
    // The contents must reach the disk before the rename does, or a power cut could leave the real
    // name on a file with missing data.
    if (syncNow && ::fsync(fd.fd) != 0) {
      error = fmt::format("cannot flush {}: {}", temp.string(), errnoText(errno));
      fd.release();
      ::unlink(temp.c_str());
      return false;
    }
    // Closed ahead of the rename, so that contents whose close failed do not replace the old file.
    if (fd.release() != 0) {
      error = fmt::format("cannot write {}: {}", temp.string(), errnoText(errno));
      ::unlink(temp.c_str());
      return false;
    }
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error = fmt::format("cannot rename {} to {}: {}", temp.string(), path.string(), errnoText(errno));
    ::unlink(temp.c_str());
    return false;
  }
  if (syncNow) return syncPath(folder, true, error);
  return true;
}

bool syncFileAndFolder(const fs::path& path, std::string& error) {
  return syncPath(path, false, error) && syncPath(folderOf(path), true, error);
}

// After a failure contents can hold the part read so far, so use it only when the result is true.
bool readWhole(const fs::path& path, std::string& contents, std::string& error) {
  contents.clear();
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.fd < 0) {
    error = errnoText(errno);
    return false;
  }
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd.fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errnoText(errno);
      return false;
    }
    if (n == 0) break;
    contents.append(buffer, std::size_t(n));
  }
  return true;
}

std::optional<fs::path> moveAside(const fs::path& path, std::string& error) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = fmt::format("{}.broken-{}", path.filename().string(), stamp);
  const fs::path folder = path.parent_path();
  for (int n = 1; n < 10000; ++n) {
    fs::path aside = folder / (n == 1 ? base : fmt::format("{}-{}", base, n));
    std::error_code ec;
    // rename would silently replace a file of that name. symlink_status does not follow links, so
    // a dangling link counts as taken too.
    if (fs::exists(fs::symlink_status(aside, ec))) continue;
    if (::rename(path.c_str(), aside.c_str()) != 0) {
      error = fmt::format("cannot rename {} to {}: {}", path.string(), aside.string(), errnoText(errno));
      return std::nullopt;
    }
    return aside;
  }
  error = fmt::format("too many files named {}*", (folder / base).string());
  return std::nullopt;
}

}  // namespace eng::safeFile
