// The privacy policy the game opens from its content names what the game keeps and sends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

TEST(PrivacyPage, NamesTheProfileTheDeviceIdTheReminderAndTheScorePosts) {
  const std::filesystem::path page = std::filesystem::path(VELLORAN_CONTENT_DIR) / "host" / "privacy.html";
  std::ifstream in(page);
  ASSERT_TRUE(in) << page;
  std::stringstream text;
  text << in.rdbuf();
  for (const char* named : {"prefs.json", "device-id", "notifications.json", "score server", "device id"})
    EXPECT_NE(text.str().find(named), std::string::npos) << named;
}

}  // namespace
