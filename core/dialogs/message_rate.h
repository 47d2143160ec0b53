#pragma once
// The dialog that asks the player to rate the game; once rated it is never offered again.
#include "core/dialogs/dialog_back_key.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

class MessageRate : public eng::Behaviour {
 public:
  eng::Ref<eng::Label> textTitle;
  eng::Ref<eng::Label> textNote;
  eng::Ref<eng::Label> textButton;

  void StartShowMessage();
  void ButtonCloseClick();
  void ButtonRateClick();

  void onEnable() override;
  void update() override;

 private:
  DialogBackKey backKey_;
};
