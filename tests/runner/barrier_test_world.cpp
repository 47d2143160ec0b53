/*
 * Starts an app on a small scene with a hero and one audio source, then points the global Modules
 * state at them as for a run in progress.
 */
#include "tests/runner/barrier_test_world.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "tests/runner/camera_test_content.h"

namespace barrier_testing {

namespace {
const char* kScene = R"({"objects": [
  {"name": "Physics", "components": [{"class": "PhysicsSettings", "gravityFactor": 2.0}]},
  {"name": "Hero", "layer": "Hero"},
  {"name": "Sounds", "components": [{"class": "AudioSource"}]}
]})";
}  // namespace

ObstacleWorld::ObstacleWorld() {
  // Modules is global, so whatever an earlier test set is reset before this world is built.
  Modules::ResetAllValues();
  app_ = std::make_unique<eng::testing::TestApp>(camera_testing::contentWithScene("Obstacles", kScene), "Obstacles");
  hero_ = world().find("Hero");
  player_ = world().find("Sounds")->getComponent<eng::AudioSource>();
  Modules::mainCharacter = hero_;
  Modules::audioSource = {player_};
  Modules::gameGuide = "NO";
  Modules::speedGame = 1.0f;
  Modules::statusGame = StatusGame::play;
}

// The body runs before the members are destroyed, so the reset happens while the app still exists.
ObstacleWorld::~ObstacleWorld() { Modules::ResetAllValues(); }

eng::GameObject& ObstacleWorld::place(const std::string& templateName, const glm::vec3& at) {
  const eng::Template original = world().findTemplate(templateName);
  // An unknown name throws here, with the name in the message, before anything is instantiated.
  if (!original) throw std::runtime_error("no template " + templateName);
  return *world().instantiate(original, at);
}

std::string ObstacleWorld::soundPlaying() const {
  return player_->clip && player_->isPlaying() ? player_->clip->name() : std::string();
}

}  // namespace barrier_testing
