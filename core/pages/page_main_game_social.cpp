// The menu's share and invitation entries: each opens its dialog while it still has a reward to
// offer, and otherwise goes straight to the social network.
#include "bridges/social/message_invite_fb.h"
#include "bridges/social/message_share_fb.h"
#include "core/dialogs/dialog_open.h"
#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"

void PageMainGame::ButtonShareFacebook() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  if (Modules::CheckReceivedFB()) {
    Modules::ClickShareFB();
    return;
  }
  if (auto* dialog = shareFBBox ? shareFBBox->getComponent<MessageShareFB>() : nullptr) dialog->StartShowMessage();
  dialog_open::Open(shareFBBox.get());
}

void PageMainGame::ButtonInviteFacebook() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  if (Modules::coinMaxInvite <= 0) {
    SendInvitation();
    return;
  }
  if (auto* dialog = inviteFBBox ? inviteFBBox->getComponent<MessageInviteFB>() : nullptr) dialog->StartShowMessage();
  dialog_open::Open(inviteFBBox.get());
}
