#pragma once
// Where the social network's access token is kept between starts: one file in the data folder that
// only the player can read. It is written whole (temp file, then rename), never logged.
#include <filesystem>
#include <optional>
#include <string>

namespace eng::social {

struct KeptLogin {
  std::string accessToken;
  std::string userId;
};

inline constexpr const char* kTokenFileName = "social-token.json";

// Nothing when there is no file; a broken one is named in the log and removed.
std::optional<KeptLogin> loadLogin(const std::filesystem::path& dataDir);
// False, with `error`, when the file cannot be written; the old file then stays as it was.
bool keepLogin(const std::filesystem::path& dataDir, const KeptLogin& login, std::string& error);
void forgetLogin(const std::filesystem::path& dataDir);

}  // namespace eng::social
