#pragma once
// The dialog that offers invitations: friends invited through the network's request dialog pay
// coinBonusInvite each, up to what is left of today's coinMaxInvite.
#include "core/dialogs/message_offer.h"
#include "engine/social/social.h"

class MessageInviteFB : public MessageOffer {
 public:
  void StartShowMessage();
  void ButtonInviteClick();
  // The request dialog's answer: its "to" member lists the invited friends, comma-separated.
  static void RewardInviteFB(const eng::social::Answer& result);
};

// Sends the app request through the network's dialog; its answer goes to RewardInviteFB.
void SendInvitation();
