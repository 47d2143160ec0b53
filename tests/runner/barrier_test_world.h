#pragma once
// A world for the obstacle tests: the game's own templates, a stand-in hero at the origin (a body
// on the Hero layer, as the hero's is), a sound player for the hub's one-shots, and the hub in a
// run past the tutorial.
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "core/hub/modules.h"
#include "tests/support/test_app.h"

namespace eng {
class AudioSource;
class GameObject;
}  // namespace eng

namespace barrier_testing {

class ObstacleWorld {
 public:
  ObstacleWorld();
  ~ObstacleWorld();

  eng::testing::TestApp& app() { return *app_; }
  eng::World& world() { return app_->world(); }
  eng::GameObject& hero() { return *hero_; }
  // A copy of a game template, its root at a world position.
  eng::GameObject& place(const std::string& templateName, const glm::vec3& at);
  void frames(int n) { app_->frames(n); }
  void seconds(float s) { app_->seconds(s); }
  // The clip the hub's one-shot player last started, while it still sounds; empty otherwise.
  std::string soundPlaying() const;

 private:
  std::unique_ptr<eng::testing::TestApp> app_;
  eng::GameObject* hero_ = nullptr;
  eng::AudioSource* player_ = nullptr;
};

}  // namespace barrier_testing
