/*
 * Offers invitations and pays for them in coins. ButtonInviteClick() opens the network's dialog
 * and closes its own at once; the answer arrives later through the controller's update(), so
 * RewardInviteFB() is static and needs no dialog object to be alive.
 */
#include "bridges/social/message_invite_fb.h"

#include <algorithm>

#include "bridges/social/facebook_controller.h"
#include "core/behaviours/language_labels.h"
#include "core/hub/modules.h"
#include "engine/base/log.h"
#include "engine/scene/class_registry.h"

ENG_REGISTER(MessageInviteFB) {
  c.inherits<MessageOffer>()
      .method("StartShowMessage", &MessageInviteFB::StartShowMessage)
      .method("ButtonInviteClick", &MessageInviteFB::ButtonInviteClick);
}

void SendInvitation() {
  FacebookController* controller = FacebookController::Current();
  // The controller is what polls for the answer, so without one the network's dialog is not opened
  // at all.
  if (!controller) return;
  AllLanguages::EnsureBuilt();
  using language_labels::TextOf;
  controller->Await(eng::social::openDialog("apprequests", {{"message", TextOf(AllLanguages::menuMessageInvite)},
                                                            {"max_recipients", "100"},
                                                            {"data", ""},
                                                            {"title", TextOf(AllLanguages::menuTitleInvite)}}),
                    &MessageInviteFB::RewardInviteFB);
}

void MessageInviteFB::StartShowMessage() {
  ShowTexts(AllLanguages::menuInvite, AllLanguages::menuNoteInvite, AllLanguages::menuButtonInvite);
}

void MessageInviteFB::ButtonInviteClick() {
  SendInvitation();
  ButtonCloseClick();
}

void MessageInviteFB::RewardInviteFB(const eng::social::Answer& result) {
  const auto to = result.fields.find("to");
  const std::string recipients = to == result.fields.end() ? std::string() : to->second;
  // Ids are counted by their separators: "a,b,c" has two commas and gives 3. An empty text has to
  // be caught first, or it would count as 1.
  const long long invited = recipients.empty() ? 0 : std::count(recipients.begin(), recipients.end(), ',') + 1;
  // With a bonus of 50, an allowance of 120 and 3 friends, 150 is cut to 120 and the allowance
  // drops to 0. A negative allowance counts as 0, so the reward cannot take coins away.
  const int reward = int(std::min<long long>(invited * Modules::coinBonusInvite, std::max(Modules::coinMaxInvite, 0)));
  eng::log::info("social: {} friends invited, {} coins", invited, reward);
  Modules::totalCoin += reward;
  Modules::SaveCoin();
  Modules::coinMaxInvite -= reward;
  Modules::SaveCheckInviteFB();
}
