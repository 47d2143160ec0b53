#include "engine/notify/notifications.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/device/device.h"

namespace {

namespace fs = std::filesystem;
using eng::Notifications;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A data folder of its own, the device's clock set, reminders kept off the desktop.
class NotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    dir_ = fs::temp_directory_path() / fmt::format("velloran-notify-test-{}-{}", ::getpid(), counter.fetch_add(1));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    eng::DeviceConfig device;
    device.clockOverride = eng::LocalDateTime::parse("2027-03-01T09:00:00");
    testing::internal::CaptureStderr();
    eng::Device::configure(device);
    testing::internal::GetCapturedStderr();
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string configureLogged() {
    testing::internal::CaptureStderr();
    Notifications::configure(dir_, false);
    return testing::internal::GetCapturedStderr();
  }
  fs::path file() const { return dir_ / "notifications.json"; }

  fs::path dir_;
};

TEST_F(NotificationsTest, TheScheduleIsKeptForTheNextStartWhichCancelsIt) {
  configureLogged();
  Notifications::scheduleRepeating(1, 3600, 86400, "Velloran", "Come back", {});
  Notifications::schedule(2, 60, "Other", "Once", {});
  configureLogged();
  ASSERT_EQ(Notifications::scheduled().size(), 2u);
  EXPECT_EQ(Notifications::dump()[0]["due"], "2027-03-01T10:00:00");
  EXPECT_EQ(Notifications::dump()[0]["repeat"], 86400.0);
  EXPECT_EQ(Notifications::dump()[0]["message"], "Come back");
  Notifications::cancel(1);
  configureLogged();
  ASSERT_EQ(Notifications::scheduled().size(), 1u);
  EXPECT_EQ(Notifications::scheduled()[0].id, 2);
}

TEST_F(NotificationsTest, DueRemindersMoveOnByTheirIntervalOrGo) {
  configureLogged();
  Notifications::scheduleRepeating(1, 3600, 7200, "Velloran", "Again", {});
  Notifications::schedule(2, 60, "Velloran", "Once", {});
  // Closed for five hours: the repeating one comes next at the first interval after now.
  eng::Device::advanceClock(5 * 3600);
  Notifications::showDue();
  ASSERT_EQ(Notifications::scheduled().size(), 1u);
  EXPECT_EQ(Notifications::dump()[0]["due"], "2027-03-01T16:00:00");
}

TEST_F(NotificationsTest, AnUnreadableScheduleIsReplacedWithOneLogLine) {
  const char* broken[] = {"{not json", R"({"notifications": [{"id": 1}]})",
                          R"({"notifications": [{"id": 1, "due": "tomorrow", "repeatSeconds": 0, "title": "", "message": "",
                             "color": [1,2,3,4], "sound": true, "vibrate": true, "lights": true, "largeIcon": "",
                             "inexact": false, "timerUnit": ""}]})"};
  for (const char* text : broken) {
    std::ofstream(file()) << text;
    const std::string log = configureLogged();
    EXPECT_NE(log.find(file().string()), std::string::npos) << log;
    EXPECT_NE(log.find("replaced"), std::string::npos) << log;
    EXPECT_TRUE(Notifications::scheduled().empty());
    EXPECT_EQ(readFile(file()).find("{\n \"notifications\": []"), 0u) << readFile(file());
  }
}

}  // namespace
