#pragma once
// Internal: where recordings go and how the system is asked to open them.
#include <filesystem>
#include <string>

#include "engine/device/local_date_time.h"

namespace eng::detail {

// "<dataDir>/recordings/run-YYYY-MM-DD-HHMMSS.mp4" for the local time `now`, with "-2", "-3"...
// before the extension when a file of that name is there already.
std::filesystem::path newRecordingFile(const std::filesystem::path& dataDir, const LocalDateTime& now);
// "file://" and the absolute path, with every byte outside letters, digits and "-._~/" escaped.
std::string fileUrl(const std::filesystem::path& path);

}  // namespace eng::detail
