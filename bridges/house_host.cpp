/*
 * Answers the calls the game makes to its host by name: ads run through house ad units, pages open
 * through the device, and quitting is asked on a panel. An ad call only starts a load; the unit
 * shows itself from its loaded event. Results go back to the game as messages sent to an object by
 * name.
 */
#include "bridges/house_host.h"

#include "bridges/ad_controller.h"
#include "bridges/ads_mode.h"
#include "bridges/house_screens.h"
#include "bridges/purchaser.h"
#include "core/hub/modules.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/time/clock.h"

std::string PrivacyPolicyAddress() {
  if (!Modules::linkPrivacyPolicy.empty()) return Modules::linkPrivacyPolicy;
  const std::filesystem::path page = std::filesystem::absolute(eng::App::current().options().contentDir / "host" / "privacy.html");
  // Folds "." and ".." parts left by a relative contentDir: /game/bin/../content/host/privacy.html
  // becomes /game/content/host/privacy.html.
  return "file://" + page.lexically_normal().string();
}

void HouseHost::call(std::string_view method) {
  if (method == "ChaPing" || method == "OnPanelCha") return interstitial();
  if (method == "GameVideo") return video();
  if (method == "QuitM") return confirmQuit();
  if (method == "KeFu") return eng::Device::openUrl(Modules::linkSupport);
  if (method == "YinSi") return eng::Device::openUrl(PrivacyPolicyAddress());
  eng::log::warning("host: no method {}; nothing shown", method);
}

bool HouseHost::takeBackKey() {
  HouseScreens* screens = HouseScreens::Existing();
  return screens && screens->TakeBackKey();
}

void HouseHost::interstitial() {
  const double now = eng::Time::unscaledTime();
  // The gap runs from the opened event, so a failed load does not start it. After one shown at 100
  // s, a request at 150 s is refused and one at 190 s goes on.
  if (shownOne_ && now - lastInterstitial_ < kInterstitialGapSeconds) {
    eng::log::info("host: an interstitial was shown {:.0f} s ago; none now", now - lastInterstitial_);
    return;
  }
  if (interstitial_ && (interstitial_->isLoading() || interstitial_->isShowing())) return;
  // The handlers read interstitial_ when they fire. load() only starts the wait, so the new unit
  // is in place by then.
  interstitial_ = std::make_unique<HouseAdUnit>(
      HouseAdKind::interstitial, "house",
      HouseAdEvents{.loaded = [this] { interstitial_->show(); },
                    .opened = [this] {
                      shownOne_ = true;
                      lastInterstitial_ = eng::Time::unscaledTime();
                    }});
  interstitial_->load();
}

void HouseHost::video() {
  // Replacing a unit that is loading or showing would destroy it, and with it the answer that pays
  // the reward.
  if (video_ && (video_->isLoading() || video_->isShowing())) return;
  video_ = std::make_unique<HouseAdUnit>(
      HouseAdKind::rewardedVideo, "house",
      HouseAdEvents{.loaded = [this] { video_->show(); },
                    .failedToLoad = [] { eng::log::info("host: the video did not load; nothing is paid"); },
                    .rewarded = [] {
                      // Looked up when the reward comes, so the message goes to the object
                      // carrying the current Purchaser.
                      if (Purchaser::Instance)
                        eng::sendToGame(Purchaser::Instance->gameObject().name(), "GameVideoCallBack");
                      else
                        eng::log::warning("host: a video was watched but no Purchaser is there to pay it");
                    }});
  video_->load();
}

void HouseHost::confirmQuit() {
  HouseScreens* screens = HouseScreens::Get();
  // With no panel to ask on, the request counts as a yes.
  if (!screens || !screens->quitConfirm) {
    eng::log::warning("host: no quit confirmation to show; the game quits");
    eng::sendToGame(ADController::kObjectName, "QuitCallBack");
    return;
  }
  if (screens->quitConfirm->IsOpen()) return;
  screens->quitConfirm->Open([](bool yes) {
    if (yes) eng::sendToGame(ADController::kObjectName, "QuitCallBack");
  });
}
