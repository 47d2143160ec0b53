#pragma once
// The new-high-score page after a run that beat the best: the hero runs into view under the new
// best, counting up, until the player taps (or presses back); then the mystery boxes the player
// owns are opened, or the results page shows.
#include <glm/glm.hpp>

#include "core/dialogs/dialog_back_key.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"

class PageHighScore : public eng::Behaviour {
 public:
  eng::Ref<eng::Label> textHighScore, textTitleHighScore, textTapToContinue;
  eng::Ref<eng::GameObject> studio;  // where the hero copy stands, seen by the page's model camera
  glm::vec3 pointBeginHero{0.0f};
  glm::vec3 pointShowHero{0.0f};
  glm::vec3 angleBeginHero{0.0f};
  float speedMove = 3.0f;
  eng::Ref<eng::GameObject> myHero;

  void CallStart();
  void ChangeAllLanguage();
  void TapToContinue();

  void onEnable() override { backKey_.Shown(); }
  void update() override;

 private:
  DialogBackKey backKey_;
};
