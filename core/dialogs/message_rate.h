#pragma once
// The dialog that asks the player to rate the game; once rated it is never offered again.
#include "core/dialogs/message_offer.h"

class MessageRate : public MessageOffer {
 public:
  void StartShowMessage();
  void ButtonRateClick();
};
