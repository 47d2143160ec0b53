#pragma once
// The dialog of a save-me the player could not pay: the keys needed and owned (on the main page's
// labels), apply to try again (keys may have come in meanwhile), cancel to give the run up.
#include "core/dialogs/dialog_back_key.h"
#include "engine/scene/behaviour.h"

class MessageBuyKeys : public eng::Behaviour {
 public:
  void StartShowMessage();
  void ButtonApply();
  void ButtonCancel();

  void onEnable() override;
  void update() override;

 private:
  // Hidden at once, so a second press of the same frame finds the dialog gone.
  bool Answer();

  DialogBackKey backKey_;
};
