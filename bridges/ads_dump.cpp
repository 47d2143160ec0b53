/*
 * Builds the "ads" section by reading the mode, the ad manager, the host screens and the
 * purchaser, any of the last three of which may be absent, and carries out the section's one test
 * operation by calling the manager.
 */
#include "bridges/ads_dump.h"

#include "bridges/ads_controller.h"
#include "bridges/ads_mode.h"
#include "bridges/house_screens.h"
#include "bridges/purchaser.h"

namespace {

eng::Json state(AdsState value) { return eng::FieldTraits<AdsState>::dump(value); }

// A missing or closed panel becomes JSON null, so a reader can take any object here as a screen
// that is up.
eng::Json screen(const eng::Ref<HousePanel>& panel) {
  if (!panel || !panel->IsOpen()) return nullptr;
  return eng::Json{{"elapsed", panel->Elapsed()}, {"closable", panel->Closable()}};
}

}  // namespace

eng::Json DumpAds() {
  eng::Json out{{"mode", adsModeName(adsMode())}};
  // Without a manager these keys are left out altogether, whereas "screens" and "productId" are
  // present in every dump, with nulls where there is nothing to show.
  if (const ADSController* ads = ADSController::Instance) {
    eng::Json outcomes = eng::Json::array();
    for (bool outcome : ads->Outcomes()) outcomes.push_back(outcome);
    out["interstitialState"] = state(ads->interstitialState);
    out["interstitialAutoShow"] = ads->interstitialAutoShow;
    out["nativeState"] = state(ads->nativeState);
    out["rewardState"] = state(ads->rewardState);
    out["rewardVideoAutoShow"] = ads->rewardVideoAutoShow;
    out["outcomes"] = outcomes;
    // False both when no banner was requested and when one exists but is hidden.
    out["banner"] = ads->bannerView && ads->bannerView->isShowing();
  }
  const HouseScreens* screens = HouseScreens::Existing();
  out["screens"] = eng::Json{{"interstitial", screens ? screen(screens->interstitial) : nullptr},
                             {"video", screens ? screen(screens->video) : nullptr},
                             {"quitConfirm", screens ? screen(screens->quitConfirm) : nullptr},
                             {"banner", screens ? screen(screens->banner) : nullptr},
                             {"nativeExpress", screens ? screen(screens->nativeExpress) : nullptr}};
  out["productId"] = Purchaser::Instance ? eng::Json(Purchaser::Instance->productId_temp) : eng::Json(nullptr);
  return out;
}

// Returns false with a message in error, and requests nothing, when the operation or argument is
// wrong or no manager exists. The argument must be exactly "true" or "false", and becomes the
// auto-show flag.
bool CallAds(std::string_view operation, std::string_view argument, std::string& error) {
  if (operation != "requestVideo" || (argument != "true" && argument != "false")) {
    error = "ads has one operation, requestVideo true|false";
    return false;
  }
  if (!ADSController::Instance) {
    error = "the scene has no ADSController";
    return false;
  }
  // The manager records every outcome it hands over; this handler adds nothing of its own.
  ADSController::Instance->RequestRewardBasedVideo(argument == "true", [](bool) {});
  return true;
}
