/*
 * Boots a real App on the headless host with a data folder per test and steps it frame by frame.
 * The constructors differ only in how they fill Options; each hands them to start, which settles
 * the host and the score server before it creates the App. A folder from freshTempDir is
 * registered for removal at program exit, while one the caller names itself is left alone.
 */
#include "tests/support/test_app.h"

#include <atomic>
#include <vector>
#include <unistd.h>

namespace eng::testing {

namespace {
// Every folder a test made is removed when the test program ends.
struct TempDirs {
  std::vector<std::filesystem::path> made;
  ~TempDirs() {
    // The error_code overload reports a failed removal instead of throwing, which inside a
    // destructor would end the program.
    std::error_code ec;
    for (const auto& d : made) std::filesystem::remove_all(d, ec);
  }
};
TempDirs& tempDirs() {
  static TempDirs dirs;
  return dirs;
}
}  // namespace

std::filesystem::path freshTempDir(const std::string& name) {
  static std::atomic<int> counter{0};
  // The process id keeps test programs running side by side apart, and the counter keeps folders
  // within one program apart, even under the same name.
  const auto dir = std::filesystem::temp_directory_path() /
                   ("velloran-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // Process ids get reused, so a killed run may have left a folder of this name behind.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  tempDirs().made.push_back(dir);
  return dir;
}

TestApp::TestApp(std::filesystem::path contentDir, std::string scene, std::uint64_t seed) {
  // Null when no test is running, hence the fallback name.
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  dataDir_ = freshTempDir(info ? info->name() : "app");
  Options o;
  o.dataDir = dataDir_;
  o.contentDir = std::move(contentDir);
  o.scene = std::move(scene);
  o.seed = seed;
  start(std::move(o), GameSetup{});
}

TestApp::TestApp(std::filesystem::path contentDir, std::string scene, std::filesystem::path dataDir, std::string clock,
                 std::string language, const GameSetup& setup)
    : dataDir_(std::move(dataDir)) {
  Options o;
  o.dataDir = dataDir_;
  o.contentDir = std::move(contentDir);
  o.scene = std::move(scene);
  o.clock = std::move(clock);
  o.language = std::move(language);
  start(std::move(o), setup);
}

TestApp::TestApp(Options options, const GameSetup& setup) : dataDir_(options.dataDir) {
  start(std::move(options), setup);
}

void TestApp::start(Options o, const GameSetup& setup) {
  o.host = HostKind::headless;
  // Tests never take the default service ports: the game's own score service stays off unless a
  // test asks for it.
  if (!o.gameValue("--score-server") && !o.gameValue("--score-listen")) o.gameValues.emplace_back("--score-server", "off");
  app_ = std::make_unique<App>(o);
  if (!app_->start(setup)) throw std::runtime_error("the test app did not start");
}

void TestApp::frames(int n) {
  for (int i = 0; i < n; ++i) app_->runFrame(1.0f / 60.0f);
}

}  // namespace eng::testing
