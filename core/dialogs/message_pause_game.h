#pragma once
// The pause dialog: it freezes the game clock while it is open; resume hands over to the countdown
// that starts the clock again, home banks the run's coins and a new best and goes to the menu.
// It runs on unscaled time, as does its animation.
#include "core/dialogs/dialog_back_key.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"
#include "engine/ui/label.h"

class MessagePauseGame : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> countTimeResume;  // the countdown, with its MessageTimeCount
  eng::Template effectCount;                  // one number of the countdown
  eng::Ref<eng::GameObject> butShareVideo;
  eng::Ref<eng::Label> textSetting;
  eng::Ref<eng::Label> textGoHome;
  eng::Ref<eng::Label> textButUpVideo;

  void ShowMessageBox();
  void ButtonCloseClick();
  void ButtonHomeClick();
  void UpdateLanguages();

  void onEnable() override;
  void update() override;

 private:
  // Resume or home was chosen; the dialog takes nothing more while its closing animation plays.
  bool leaving_ = false;
  DialogBackKey backKey_;
};
