// The share of the player's best score: the network's feed dialog in the browser, and the hero
// that the share unlocks once, whatever the dialog's outcome.
#include <algorithm>

#include <fmt/format.h>

#include "bridges/social/facebook_controller.h"
#include "bridges/social/social_settings.h"
#include "core/behaviours/language_labels.h"
#include "core/hub/modules.h"
#include "engine/device/device.h"
#include "engine/net/form_body.h"
#include "localisation/all_languages.h"

namespace {

struct ShareTexts {
  std::string scoreLine;
  std::string description;
};

ShareTexts shareTexts() {
  AllLanguages::EnsureBuilt();
  using language_labels::TextOf;
  ShareTexts texts;
  texts.scoreLine = TextOf(AllLanguages::menuInforStart) + " " + fmt::format("{:.7g}", Modules::totalScore) + " " +
                    TextOf(AllLanguages::menuInforEnd);
  texts.description = TextOf(AllLanguages::menuInforDetail) + ". " + texts.scoreLine;
  return texts;
}

// The feed dialog's query: what is shared and how it is titled.
eng::net::FormFields feedQuery() {
  const ShareTexts texts = shareTexts();
  return {{"link", Modules::linkChange + Modules::linkStoreGame},
          {"picture", Modules::linkIconGame},
          {"name", texts.scoreLine},
          {"caption", "Velloran"},
          {"description", texts.description}};
}

void rewardShare(const eng::social::Answer&) { Modules::RewardShareFB(); }

}  // namespace

void Modules::ClickShareFB() {
  FacebookController* controller = FacebookController::Current();
  if (!controller) return;
  controller->Await(eng::social::openDialog("feed", feedQuery()), rewardShare);
}

// The feed dialog without an answer to the game: the network sends the player to its home page.
void Modules::ClickShareFBOld() {
  eng::net::FormFields query = feedQuery();
  query.insert(query.begin(), {"app_id", SocialClientId()});
  query.emplace_back("redirect_uri", SocialServer() + "/");
  std::string text = eng::net::encodeForm(query);
  // Blanks as "%20": '+' stands for a blank only in some readers of a query.
  for (std::size_t at = text.find('+'); at != std::string::npos; at = text.find('+', at + 3)) text.replace(at, 1, "%20");
  eng::Device::openUrl(SocialServer() + "/dialog/feed?" + text);
}

void Modules::RewardShareFB() {
  if (CheckReceivedFB()) return;
  listHeroUnlock.push_back(codeHeroReward);
  SaveListHeroUnlock();
}

bool Modules::CheckReceivedFB() {
  return std::find(listHeroUnlock.begin(), listHeroUnlock.end(), codeHeroReward) != listHeroUnlock.end();
}
