/*
 * Names new recording files by local time and turns paths into the URLs the system opens; neither
 * function creates or changes a file.
 */
#include "engine/record/recording_files.h"

#include <fmt/format.h>

namespace eng::detail {

std::filesystem::path newRecordingFile(const std::filesystem::path& dataDir, const LocalDateTime& now) {
  const std::filesystem::path folder = dataDir / "recordings";
  const std::string stem = fmt::format("run-{:04}-{:02}-{:02}-{:02}{:02}{:02}", now.year, now.month, now.day, now.hour,
                                       now.minute, now.second);
  std::filesystem::path file = folder / (stem + ".mp4");
  std::error_code ec;
  // When the plain name and "-2" are both taken, n stops at 3. A failed check counts as not
  // existing and ends the search.
  for (int n = 2; std::filesystem::exists(file, ec); ++n) file = folder / fmt::format("{}-{}.mp4", stem, n);
  return file;
}

std::string fileUrl(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  if (ec) absolute = path;
  std::string url = "file://";
  // Unsigned bytes keep the escapes at two digits: a space becomes %20, a UTF-8 é becomes %C3%A9.
  for (const unsigned char c : absolute.string()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~' || c == '/';
    if (plain)
      url.push_back(char(c));
    else
      url += fmt::format("%{:02X}", c);
  }
  return url;
}

}  // namespace eng::detail
