#pragma once
// A run on plain ground: the game's hero template on the game's ground, in a scene written by the
// test, with the hub in play and the hero restarted as a run starts it.
#include <functional>
#include <memory>
#include <string>

#include "core/hub/modules.h"
#include "runner/hero_controller.h"
#include "tests/support/test_app.h"

namespace hero_testing {

struct FreshHub {
  FreshHub() { Modules::ResetAllValues(); }
  ~FreshHub() { Modules::ResetAllValues(); }
};

class HeroRun {
 public:
  // `extraObjects`: JSON objects added to the scene after the ground and the hero, comma first;
  // `heroTemplate` the catalogue's hero to run.
  explicit HeroRun(const std::string& extraObjects = "", const std::string& heroAt = "[0, 0, 0]",
                   bool ground = true, const std::string& heroTemplate = "Hero001");

  eng::testing::TestApp& app() { return *app_; }
  eng::World& world() { return app_->world(); }
  HeroController& hero() { return *hero_; }
  eng::GameObject& heroObject() { return hero_->gameObject(); }
  float x() const;
  float y() const;
  void frames(int n) { app_->frames(n); }
  void seconds(float s) { app_->seconds(s); }
  // Runs frames until `done` holds, for at most `maxSeconds`; false when it never did.
  bool until(const std::function<bool()>& done, float maxSeconds);
  // Runs until the hero has finished every move and stands in its run clip again.
  bool untilRunning(float maxSeconds = 2.0f);

 private:
  FreshHub hub_;
  std::unique_ptr<eng::testing::TestApp> app_;
  HeroController* hero_ = nullptr;
};

}  // namespace hero_testing
