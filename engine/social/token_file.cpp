/*
 * Reads, writes and deletes the small JSON file that holds the token and user id. Loading narrows
 * the file's permissions before reading, and removes a file it cannot use, so the next start
 * simply finds none. Saving fills a temp file and renames it over the old one only once everything
 * has been written.
 */
#include "engine/social/token_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/prefs/safe_file.h"

namespace eng::social {
namespace fs = std::filesystem;

std::optional<KeptLogin> loadLogin(const fs::path& dataDir) {
  const fs::path path = dataDir / kTokenFileName;
  std::error_code ec;
  // Having no file is the ordinary logged-out case, so it passes without a warning.
  if (dataDir.empty() || !fs::exists(path, ec)) return std::nullopt;
  // A copy that others could read is no longer the player's alone.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
  std::string text, error;
  if (safeFile::readWhole(path, text, error)) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    const auto text = [&json](const char* name) {
      return json.is_object() && json.contains(name) && json[name].is_string() ? json[name].get<std::string>()
                                                                                 : std::string();
    };
    // Both texts must be there and not empty; half a login counts as broken.
    if (!text("accessToken").empty() && !text("userId").empty()) return KeptLogin{text("accessToken"), text("userId")};
    error = "not a kept login";
  }
  log::warning("social: {} is unreadable ({}); logged out", path.string(), error);
  fs::remove(path, ec);
  return std::nullopt;
}

bool keepLogin(const fs::path& dataDir, const KeptLogin& login, std::string& error) {
  if (dataDir.empty()) {
    error = "there is no data folder";
    return false;
  }
  const fs::path path = dataDir / kTokenFileName;
  const fs::path temp = safeFile::tempPathFor(path);
  const std::string text = nlohmann::json{{"accessToken", login.accessToken}, {"userId", login.userId}}.dump();
  // Made owner-only before a byte of the token is in it.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = "cannot create " + temp.string();
    return false;
  }
  // The mode given to open() only applies to a newly created file, so fchmod() also covers a
  // leftover temp file. A short write counts as failure, and fsync() puts the content on disk
  // before the rename makes it the real file.
  const bool written = ::fchmod(fd, 0600) == 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size()) &&
                       ::fsync(fd) == 0;
  ::close(fd);
  std::error_code ec;
  if (written) fs::rename(temp, path, ec);
  // Reached by a failed write or a failed rename; either way the temp file goes.
  if (!written || ec) {
    fs::remove(temp, ec);
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

void forgetLogin(const fs::path& dataDir) {
  std::error_code ec;
  // A file that is already gone is no error, and other failures land in `ec`, which is ignored.
  if (!dataDir.empty()) fs::remove(dataDir / kTokenFileName, ec);
}

}  // namespace eng::social
