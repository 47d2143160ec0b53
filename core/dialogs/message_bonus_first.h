#pragma once
// The one-time bonus of a profile's first lost run (5000 coins and a board); closing it goes on to
// the game over. Its texts are the main page's labels.
#include "core/dialogs/dialog_back_key.h"
#include "engine/scene/behaviour.h"

class MessageBonusFirst : public eng::Behaviour {
 public:
  void ButtonCloseBox();

  void onEnable() override;
  void update() override;

 private:
  DialogBackKey backKey_;
};
