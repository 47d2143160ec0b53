/*
 * Builds a one-hero scene as JSON, loads it in a test app and brings the hero to a running start,
 * so that a test can act at once. The waiting helpers then step whole frames and test a condition
 * between them.
 */
#include "tests/runner/hero_fixture.h"

#include "core/hub/game_setup.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "tests/runner/camera_test_content.h"

namespace hero_testing {

HeroRun::HeroRun(const std::string& extraObjects, const std::string& heroAt, bool ground,
                 const std::string& heroTemplate) {
  const std::string scene = std::string(R"({"objects": [
    {"name": "Physics", "components": [{"class": "PhysicsSettings", "gravityFactor": 2.0}]},)") +
                            (ground ? R"({"template": "GroundPlain"},)" : "") +
                            R"({"template": ")" + heroTemplate + R"(", "name": "Hero", "position": )" + heroAt + "}" + extraObjects +
                            "]}";
  // The hub was reset before this point, as hub_ is declared ahead of app_, so the scene starts on
  // fresh values.
  app_ = std::make_unique<eng::testing::TestApp>(camera_testing::contentWithScene("HeroRun", scene), "HeroRun",
                                                 eng::testing::freshTempDir("hero-data"), "", "", velloranSetup());
  eng::GameObject* object = world().find("Hero");
  // A gtest ASSERT cannot be used in a constructor, so a missing hero throws and fails the test.
  if (!object || !(hero_ = object->getComponent<HeroController>())) throw std::runtime_error("the scene has no hero");
  Modules::mainCharacter = object;
  Modules::gameGuide = "NO";
  // Settle on the ground, then start the run as the main page does.
  frames(10);
  // The status is set to play before the restart.
  Modules::statusGame = StatusGame::play;
  hero_->SetupShowMenu(0);
  hero_->ReStart();
  frames(10);
}

float HeroRun::x() const { return hero_->transform().position().x; }
float HeroRun::y() const { return hero_->transform().position().y; }

bool HeroRun::until(const std::function<bool()>& done, float maxSeconds) {
  // Time is counted at 60 frames a second, so 0.5 seconds gives 30 frames.
  for (int i = 0; i < int(maxSeconds * 60.0f); ++i) {
    if (done()) return true;
    frames(1);
  }
  // The last frame's result still counts.
  return done();
}

bool HeroRun::untilRunning(float maxSeconds) {
  return until(
      [this] {
        const HeroController& h = *hero_;
        return h.doneMoveLeftRight && h.doneJumpHero && !h.mesStartJump && !h.checkFalling && !h.isDown &&
               h.statusHero == StatusHero::run && h.CheckAniRunBasic();
      },
      maxSeconds);
}

}  // namespace hero_testing
