#pragma once
// The race's result box (resultOnlineBox): its OKAY banks the run and takes the game back to the
// menu.
#include "core/dialogs/dialog_back_key.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"
#include "engine/ui/label.h"

class MessageResultOnline final : public eng::Behaviour {
 public:
  eng::Ref<eng::Label> textButOkay;

  void onEnable() override;
  // The back key is OKAY here: the result must be banked whichever way the box is left.
  void update() override;

  void ShowMessageBox();
  void ButtonOkayClick();

 private:
  DialogBackKey backKey_;
};
