#pragma once
// Internal: writes tags into a finished MP4 file by copying its streams, untouched, into a new
// file that replaces it only once it is whole; a failure leaves the old file as it was.
#include <filesystem>
#include <map>
#include <string>

namespace eng::detail {

bool writeVideoTags(const std::filesystem::path& file, const std::map<std::string, std::string>& tags,
                    std::string& error);

}  // namespace eng::detail
