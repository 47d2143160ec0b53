/*
 * Drives four ad units through one pattern: a request builds or reuses a HouseAdUnit and loads it,
 * the unit's events come back to the Handle methods, and these log and move the load state on. The
 * interstitial and the rewarded video also carry an auto-show flag, which the loaded event reads
 * to show the ad at once; showing clears the flag and puts the state back to None. Only the
 * rewarded video reports to a caller, through answer(). Requests test the state before loading, so
 * the handlers must keep it current.
 */
#include "bridges/ads_controller.h"

#include "engine/base/log.h"
#include "engine/scene/class_registry.h"

// Exposes the fields and methods by name. RequestRewardBasedVideo, with its callback parameter, is
// not in the list; C++ callers such as CallAds call it directly.
ENG_REGISTER(ADSController) {
  c.field("bannerAndroid", &ADSController::bannerAndroid)
      .field("bannerIOS", &ADSController::bannerIOS)
      .field("interstitialAndroid", &ADSController::interstitialAndroid)
      .field("interstitialIOS", &ADSController::interstitialIOS)
      .field("interstitialAutoShow", &ADSController::interstitialAutoShow)
      .field("interstitialState", &ADSController::interstitialState)
      .field("nativeAndroid", &ADSController::nativeAndroid)
      .field("nativeIOS", &ADSController::nativeIOS)
      .field("nativeState", &ADSController::nativeState)
      .field("rewardAndroid", &ADSController::rewardAndroid)
      .field("rewardIOS", &ADSController::rewardIOS)
      .field("rewardVideoAutoShow", &ADSController::rewardVideoAutoShow)
      .field("rewardState", &ADSController::rewardState)
      .method("RequestBanner", &ADSController::RequestBanner)
      .method("ShowBanner", &ADSController::ShowBanner)
      .method("HideBanner", &ADSController::HideBanner)
      .method("DestroyBanner", &ADSController::DestroyBanner)
      .method("RequestInterstitial", &ADSController::RequestInterstitial)
      .method("ShowInterstitial", &ADSController::ShowInterstitial)
      .method("DestroyInterstitial", &ADSController::DestroyInterstitial)
      .method("RequestNativeExpressAdView", &ADSController::RequestNativeExpressAdView)
      .method("ShowNativeExpress", &ADSController::ShowNativeExpress)
      .method("HideNativeExpress", &ADSController::HideNativeExpress)
      .method("DestroyNativeExpress", &ADSController::DestroyNativeExpress)
      .method("ShowRewardBasedVideo", &ADSController::ShowRewardBasedVideo);
}

namespace {

void say(const char* text) { eng::log::info("{}", text); }

}  // namespace

ADSController::~ADSController() {
  // A controller that awoke later may have taken over Instance, and destroying the older one must
  // not clear it.
  if (Instance == this) Instance = nullptr;
}

// The last controller to awake wins. Until one has, Instance is null and callers have to check it.
void ADSController::awake() { Instance = this; }

// --- banner -------------------------------------------------------------------------------------

void ADSController::RequestBanner() {
  // The banner has no load state, so each request replaces the unit and loads again. The lambdas
  // capture this, which fits because the controller owns the unit. The events left out here,
  // started and rewarded, stay at their defaults.
  bannerView = std::make_unique<HouseAdUnit>(
      HouseAdKind::banner, bannerAndroid,
      HouseAdEvents{.loaded = [this] { HandleAdLoaded(); },
                    .failedToLoad = [this] { HandleAdFailedToLoad(); },
                    .opened = [this] { HandleAdOpened(); },
                    .closed = [this] { HandleAdClosed(); },
                    .leftApplication = [this] { HandleAdLeftApplication(); }});
  bannerView->load();
}

void ADSController::ShowBanner() {
  if (bannerView) bannerView->show();
}

void ADSController::HideBanner() {
  if (bannerView) bannerView->hide();
}

void ADSController::DestroyBanner() {
  // HideBanner tolerates a missing unit, so destroying a banner that was never requested, or
  // destroying it twice, does nothing.
  HideBanner();
  bannerView.reset();
}

// --- interstitial -------------------------------------------------------------------------------

void ADSController::RequestInterstitial(bool autoShow) {
  // An ad that is already loaded is shown straight away, and the return keeps this call from
  // starting another load or setting the auto-show flag again.
  if (interstitialState == AdsState::Loaded && autoShow) {
    ShowInterstitial();
    return;
  }
  // Builds a new unit unless a load is running or a loaded ad is still waiting to be shown. After
  // an Error both tests pass, so the next request is the retry.
  if (interstitialState != AdsState::Loading && !(interstitial && interstitial->isLoaded())) {
    interstitial = std::make_unique<HouseAdUnit>(
        HouseAdKind::interstitial, interstitialAndroid,
        HouseAdEvents{.loaded = [this] { HandleInterstitialLoaded(); },
                      .failedToLoad = [this] { HandleInterstitialFailedToLoad(); },
                      .opened = [this] { HandleInterstitialOpened(); },
                      .closed = [this] { HandleInterstitialClosed(); },
                      .leftApplication = [this] { HandleInterstitialLeftApplication(); }});
    interstitial->load();
    interstitialState = AdsState::Loading;
  }
  // Also reached while a load is running, so a later request changes what happens when it ends: a
  // request with false and then one with true gives a single load that shows itself on arrival.
  interstitialAutoShow = autoShow;
}

void ADSController::ShowInterstitial() {
  if (!interstitial || !interstitial->isLoaded()) return;
  interstitial->show();
  // Auto-show covers one showing. The next load stays hidden unless its own request asks for it,
  // and None lets that request start.
  interstitialAutoShow = false;
  interstitialState = AdsState::None;
}

void ADSController::DestroyInterstitial() { interstitial.reset(); }

// --- native express view ------------------------------------------------------------------------

void ADSController::RequestNativeExpressAdView() {
  // Requests made while a card is loading or loaded start nothing; after an Error a fresh unit is
  // built.
  if (nativeState == AdsState::Loading || nativeState == AdsState::Loaded) return;
  nativeExpressAdView = std::make_unique<HouseAdUnit>(
      HouseAdKind::nativeExpress, nativeAndroid,
      HouseAdEvents{.loaded = [this] { HandleNativeExpressAdLoaded(); },
                    .failedToLoad = [this] { HandleNativeExpresseAdFailedToLoad(); },
                    .opened = [this] { HandleNativeExpressAdOpened(); },
                    .closed = [this] { HandleNativeExpressAdClosed(); },
                    .leftApplication = [this] { HandleNativeExpressAdLeftApplication(); }});
  nativeExpressAdView->load();
  nativeState = AdsState::Loading;
}

void ADSController::ShowNativeExpress() {
  if (nativeExpressAdView) nativeExpressAdView->show();
}

void ADSController::HideNativeExpress() {
  if (nativeExpressAdView) nativeExpressAdView->hide();
}

void ADSController::DestroyNativeExpress() {
  HideNativeExpress();
  nativeExpressAdView.reset();
}

// --- rewarded video -----------------------------------------------------------------------------

void ADSController::RequestRewardBasedVideo(bool autoShow, std::function<void(bool)> callBack) {
  // Stored before anything else, so even a request that finds a load running, or shows a loaded
  // video at once, directs the following answers to the new callback. The parameter hides the
  // member, hence this->.
  this->callBack = std::move(callBack);
  // Unlike the other units this one is made once and reused. Its lambdas reach the callback
  // through answer() when the event fires, so replacing callBack needs no new unit. Designated
  // initialisers must keep the order in which HouseAdEvents declares its members.
  if (!rewardBasedVideo)
    rewardBasedVideo = std::make_unique<HouseAdUnit>(
        HouseAdKind::rewardedVideo, rewardAndroid,
        HouseAdEvents{.loaded = [this] { HandleRewardBasedVideoLoaded(); },
                      .failedToLoad = [this] { HandleRewardBasedVideoFailedToLoad(); },
                      .opened = [this] { HandleRewardBasedVideoOpened(); },
                      .started = [this] { HandleRewardBasedVideoStarted(); },
                      .closed = [this] { HandleRewardBasedVideoClosed(); },
                      .rewarded = [this] { HandleRewardBasedVideoRewarded(); },
                      .leftApplication = [this] { HandleRewardBasedVideoLeftApplication(); }});
  // The video is ready, so it is shown without a new load; the callback then hears true if it is
  // watched to the end.
  if (rewardState == AdsState::Loaded && autoShow) {
    ShowRewardBasedVideo();
    return;
  }
  // One load at a time: a request made during Loading only swaps the callback and the auto-show
  // flag.
  if (rewardState != AdsState::Loading) {
    rewardBasedVideo->load();
    rewardState = AdsState::Loading;
  }
  rewardVideoAutoShow = autoShow;
}

void ADSController::ShowRewardBasedVideo() {
  // Without a loaded video the call changes nothing, so the state and the auto-show flag survive a
  // premature show.
  if (!rewardBasedVideo || !rewardBasedVideo->isLoaded()) return;
  rewardBasedVideo->show();
  rewardState = AdsState::None;
  rewardVideoAutoShow = false;
}

// Records the outcome first and then calls the handler, so outcomes_ holds it even when no
// callback is set or the handler makes another request.
void ADSController::answer(bool rewarded) {
  // The handler may ask for the next video, which replaces the callback it runs in.
  outcomes_.push_back(rewarded);
  // Keeps the newest 16 outcomes: the seventeenth pushes out the oldest.
  if (outcomes_.size() > 16) outcomes_.erase(outcomes_.begin());
  // Calling the copy keeps the running closure and its captures alive while callBack is
  // reassigned.
  std::function<void(bool)> handler = callBack;
  if (handler) handler(rewarded);
}

// --- the units' events --------------------------------------------------------------------------

void ADSController::HandleAdLoaded() { say("Banner: Đã load xong"); }
void ADSController::HandleAdFailedToLoad() { say("Banner: Lỗi khi load"); }
void ADSController::HandleAdOpened() { say("Banner: Đã hiển thị"); }
void ADSController::HandleAdClosed() { say("Banner: Đã đóng"); }
void ADSController::HandleAdLeftApplication() { say("Banner: Rời khỏi ứng dụng"); }

void ADSController::HandleInterstitialLoaded() {
  say("Interstitial: Đã load xong");
  // Must precede the show, which sets the state to None; in the other order the state would read
  // Loaded with the ad already used.
  interstitialState = AdsState::Loaded;
  if (interstitialAutoShow) ShowInterstitial();
}

void ADSController::HandleInterstitialFailedToLoad() {
  say("Interstitial: Load lỗi");
  interstitialState = AdsState::Error;
}

void ADSController::HandleInterstitialOpened() { say("Interstitial: Đã show"); }
void ADSController::HandleInterstitialClosed() { say("Interstitial: Đã đóng"); }
void ADSController::HandleInterstitialLeftApplication() { say("Interstitial: Rời khỏi ứng dụng"); }

void ADSController::HandleNativeExpressAdLoaded() {
  say("Native express: Đã load xong");
  // The card has no auto-show flag, so it stays hidden until ShowNativeExpress is called.
  nativeState = AdsState::Loaded;
}

void ADSController::HandleNativeExpresseAdFailedToLoad() {
  say("Native express: Load lỗi");
  nativeState = AdsState::Error;
}

void ADSController::HandleNativeExpressAdOpened() { say("Native express: Đã show"); }
void ADSController::HandleNativeExpressAdClosed() { say("Native express: Đã đóng"); }
void ADSController::HandleNativeExpressAdLeftApplication() { say("Native express: Rời khỏi ứng dụng"); }

void ADSController::HandleRewardBasedVideoLoaded() {
  say("Reward Based Video: Đã load xong");
  // Set before answer() so that a handler asking for a video sees it as loaded. If that handler
  // requests with autoShow true, the video is shown inside answer() and the flag is cleared, so
  // the test below does not show it a second time. In the plain case, a request with true from
  // None, the callback hears false here and true after the video is watched.
  rewardState = AdsState::Loaded;
  answer(false);
  if (rewardVideoAutoShow) ShowRewardBasedVideo();
}

void ADSController::HandleRewardBasedVideoFailedToLoad() {
  say("Reward Based Video: Load lỗi");
  // Set before answer(), so a handler that asks again at once finds Error rather than Loading and
  // its request starts a new load.
  rewardState = AdsState::Error;
  answer(false);
}

void ADSController::HandleRewardBasedVideoOpened() { say("Reward Based Video: Đã mở"); }
void ADSController::HandleRewardBasedVideoStarted() { say("Reward Based Video: Đã bắt đầu chạy"); }
void ADSController::HandleRewardBasedVideoClosed() { say("Reward Based Video: Đã đóng"); }

void ADSController::HandleRewardBasedVideoRewarded() {
  say("Reward Based Video: Đã xem hoàn thành = Xử lý trả thưởng");
  // The one place that answers true, so a reward should hang on this value and not on the callback
  // merely being called.
  answer(true);
}

void ADSController::HandleRewardBasedVideoLeftApplication() { say("Reward Based Video: Rời khỏi ứng dụng"); }
