#pragma once
// The opponent view of a race (panelViewEnemy): the opponent's live picture and avatar during the
// run; at the end "YOU WIN" or "YOU LOSE" with its animation and sound, counted once per race, the
// online-win bonus, and when the animation is over the win or lose banner and the result box.
#include <string>

#include "engine/audio/audio.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"
#include "engine/ui/label.h"

class RunEffectViewEnemy final : public eng::Behaviour {
 public:
  eng::Ref<eng::Label> textMessage;
  glm::vec4 colorWin{0.0f, 1.0f, 0.0f, 1.0f};
  glm::vec4 colorLose{1.0f, 0.0f, 0.0f, 1.0f};
  eng::AudioClipRef audioEffect;
  eng::Ref<eng::GameObject> avatarEnemy;
  eng::Ref<eng::GameObject> imageCheck;
  eng::Ref<eng::GameObject> imageLoading;
  eng::Ref<eng::GameObject> modelResultOnline;
  bool statusRun = false;
  bool mesWin = true;
  std::string stringTitle;
  int bonusCoins = 0;

  void ResetView();
  void StartView(bool gameWin);
  // The end of the win or lose animation.
  void HideEffect();
  // The first live picture of the race has arrived: the loading sign goes.
  void PictureArrived();

 private:
  void Animate(const char* fire, const char* resetA, const char* resetB);
  void PayOnlineWinBonus();
  void ShowResultModel();
};
