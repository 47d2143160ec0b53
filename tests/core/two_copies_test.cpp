// Two copies of the game on one data folder, as real processes: the first keeps the folder, a
// second one started on the default folder plays as a guest beside it, one started on an explicit
// folder in use refuses to start. Kills at any moment leave every profile whole.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <functional>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/folder_lock.h"
#include "engine/prefs/prefs.h"
#include "tests/support/test_app.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string readFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A script that saves the profile every frame for longer than any test waits (a save hands the
// file to the store's writer thread, so a frame that saves takes microseconds), then runs on.
fs::path savingScript(const fs::path& dir) {
  const fs::path script = dir / "saving.script";
  std::ofstream out(script);
  for (int i = 0; i < 100000; ++i) out << "call Modules.SaveGameGuide\ncall Modules.SaveCodeRunTerrain\nframes 1\n";
  out << "until Modules.totalCoin == -1 86400\n";
  return script;
}

// A copy of the game (by default on the scene that only loads the profile), with XDG_DATA_HOME set
// to `dataHome` and the given arguments after the script; its log goes to `logFile`.
pid_t startCopy(const fs::path& dataHome, const fs::path& script, const std::vector<std::string>& extra,
                const fs::path& logFile, const char* game = VELLORAN_PROFILE_HOST) {
  std::vector<std::string> args = {game, "--headless", "--script", script.string()};
  args.insert(args.end(), extra.begin(), extra.end());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> env = {"XDG_DATA_HOME=" + dataHome.string()};
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).rfind("XDG_DATA_HOME=", 0) != 0) env.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

int waitExit(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

// Empty when the folder's profile loads as it was saved: nothing kept aside and at least the keys
// of a first start.
std::string wholeProfile(const fs::path& folder, std::size_t firstStartKeys) {
  testing::internal::CaptureStderr();
  const std::size_t keys = eng::Prefs(folder / "prefs.json").size();
  const std::string log = testing::internal::GetCapturedStderr();
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().rfind("prefs.json.broken", 0) == 0) return "kept aside: " + log;
  if (keys < firstStartKeys) return std::to_string(keys) + " keys, fewer than a first start's " + std::to_string(firstStartKeys);
  return {};
}

TEST(TwoCopies, OnTheDefaultFolderTheSecondPlaysAsAGuestAndKillsLeaveBothProfilesWhole) {
  const fs::path home = eng::testing::freshTempDir("two-copies");
  const fs::path script = savingScript(home);
  const fs::path player = home / "velloran", guest = home / "velloran-guest";
  std::mt19937 rng(16);
  std::uniform_int_distribution<int> delayMs(0, 150);

  std::size_t firstStartKeys = 0;
  const auto start = std::chrono::steady_clock::now();
  int rounds = 0;
  while (rounds < 30 && (rounds < 5 || std::chrono::steady_clock::now() - start < 6s)) {
    ++rounds;
    const pid_t a = startCopy(home, script, {}, home / "a.log");
    const pid_t b = startCopy(home, script, {}, home / "b.log");
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    if (rounds == 1) {
      // Both saving for a while: one of them in the player's folder, the other beside it.
      // Waits for both first saves, however loaded the machine is.
      const bool saving =
          waitFor([&] { return fs::exists(player / "prefs.json") && fs::exists(guest / "prefs.json"); }, 20s);
      std::this_thread::sleep_for(300ms);
      ::kill(a, SIGTERM);
      ::kill(b, SIGTERM);
      waitExit(a);
      waitExit(b);
      ASSERT_TRUE(saving) << readFile(home / "a.log") << readFile(home / "b.log");
      firstStartKeys = eng::Prefs(player / "prefs.json").size();
      ASSERT_GE(firstStartKeys, 5u);
      const std::string logs = readFile(home / "a.log") + readFile(home / "b.log");
      EXPECT_NE(logs.find("this copy plays as a guest, with its own profile in " + guest.string()), std::string::npos)
          << logs;
      EXPECT_NE(readFile(guest / "velloran.log").find("plays as a guest"), std::string::npos);
      EXPECT_TRUE(fs::exists(guest / "prefs.json"));
      continue;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + delayMs(rng)));
    ::kill(a, SIGKILL);
    ::kill(b, SIGKILL);
    waitExit(a);
    waitExit(b);
    ASSERT_EQ(wholeProfile(player, firstStartKeys), "") << "round " << rounds << ", the player's profile";
    if (fs::exists(guest)) ASSERT_EQ(wholeProfile(guest, firstStartKeys), "") << "round " << rounds << ", the guest's";
  }
  // A lock dies with its copy: no round ever found both folders taken.
  EXPECT_FALSE(fs::exists(home / "velloran-guest-2"));
}

TEST(TwoCopies, AnExplicitFolderInUseIsRefusedNamingItAndTheProfileStaysWhole) {
  const fs::path home = eng::testing::freshTempDir("two-copies-explicit");
  const fs::path script = savingScript(home);
  const fs::path data = home / "shared";
  const pid_t first = startCopy(home, script, {"--data-dir", data.string()}, home / "first.log");
  ASSERT_GT(first, 0);
  ASSERT_TRUE(waitFor([&] { return fs::exists(data / "prefs.json"); }, 20s)) << readFile(home / "first.log");
  const std::size_t keys = eng::Prefs(data / "prefs.json").size();

  const pid_t second = startCopy(home, script, {"--data-dir", data.string()}, home / "second.log");
  ASSERT_GT(second, 0);
  const int status = waitExit(second);
  const std::string log = readFile(home / "second.log");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << log;
  EXPECT_NE(log.find("the data folder " + data.string() + " is in use by another copy"), std::string::npos) << log;
  EXPECT_FALSE(fs::exists(home / "shared-guest"));

  ::kill(first, SIGKILL);
  waitExit(first);
  EXPECT_EQ(wholeProfile(data, keys), "");
}

TEST(TwoCopies, AGuestCopyOfTheGameSaysSoOnScreen) {
  const fs::path home = eng::testing::freshTempDir("two-copies-guest-screen");
  // This test holds the player's folder as another copy would.
  eng::FolderLock held;
  std::string error;
  ASSERT_EQ(held.take(home / "velloran", error), eng::FolderLock::Result::taken) << error;
  const fs::path script = home / "guest.script";
  std::ofstream(script) << "wait 4\n"
                           "expect obj:GuestNotice:GuestProfileNotice.guest == true\n";
  const pid_t copy = startCopy(home, script, {}, home / "guest.log", VELLORAN_GAME);
  ASSERT_GT(copy, 0);
  const int status = waitExit(copy);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFile(home / "guest.log");
}

}  // namespace
