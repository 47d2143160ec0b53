#pragma once
// The dialog that offers a share of the best score (and the hero it unlocks once).
#include "core/dialogs/message_offer.h"

class MessageShareFB : public MessageOffer {
 public:
  void StartShowMessage();
  void ButtonShareClick();
};
