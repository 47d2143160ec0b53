#pragma once
// The race's result box (resultOnlineBox): its OKAY banks the run and takes the game back to the
// menu.
#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"
#include "engine/ui/label.h"

class MessageResultOnline final : public eng::Behaviour {
 public:
  eng::Ref<eng::Label> textButOkay;

  void ShowMessageBox();
  void ButtonOkayClick();
};
