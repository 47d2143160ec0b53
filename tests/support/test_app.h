#pragma once
// A real App on the headless host, with a fresh data folder, for tests that drive the frame loop.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/app.h"

namespace eng::testing {

std::filesystem::path freshTempDir(const std::string& name);

class TestApp {
 public:
  // Starts on `scene` of the content folder (default: an empty scene).
  explicit TestApp(std::filesystem::path contentDir = VELLORAN_TEST_FIXTURES "/loop", std::string scene = "Empty",
                   std::uint64_t seed = 1);
  // A start on a given data folder (to start twice on one profile) with optional --clock and --lang.
  TestApp(std::filesystem::path contentDir, std::string scene, std::filesystem::path dataDir, std::string clock,
          std::string language = "", const GameSetup& setup = {});
  // A start with options of the test's own (game options, say); its data folder is `options.dataDir`.
  TestApp(Options options, const GameSetup& setup);
  App& app() { return *app_; }
  World& world() { return app_->world(); }
  void frames(int n);
  void seconds(float s) { frames(int(s * 60.0f + 0.5f)); }
  const std::filesystem::path& dataDir() const { return dataDir_; }

 private:
  void start(Options o, const GameSetup& setup);
  std::filesystem::path dataDir_;
  std::unique_ptr<App> app_;
};

}  // namespace eng::testing
