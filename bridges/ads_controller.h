#pragma once
// The ad-unit manager: a banner, an interstitial, a native card and the rewarded video, each with
// its small load state, over the desktop's house ads. A rewarded video reports to the callback
// of the last request: false when a video has loaded or failed to load, true once it was watched
// to its end.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bridges/house_ad_unit.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"

enum class AdsState { None = 0, Created = 1, Loading = 2, Loaded = 3, Error = 4 };

template <>
struct eng::EnumNames<AdsState> {
  static constexpr std::array<std::string_view, 5> names{"None", "Created", "Loading", "Loaded", "Error"};
};

// The one default request every load passes; the house ads take no targeting.
struct AdRequest {};

class ADSController : public eng::Behaviour {
 public:
  static inline ADSController* Instance = nullptr;

  std::unique_ptr<HouseAdUnit> bannerView, interstitial, nativeExpressAdView, rewardBasedVideo;
  AdRequest adRequest;
  std::string bannerAndroid, bannerIOS;
  std::string interstitialAndroid, interstitialIOS;
  bool interstitialAutoShow = false;
  AdsState interstitialState = AdsState::None;
  std::string nativeAndroid, nativeIOS;
  AdsState nativeState = AdsState::None;
  std::string rewardAndroid, rewardIOS;
  bool rewardVideoAutoShow = false;
  AdsState rewardState = AdsState::None;
  std::function<void(bool)> callBack;

  // The outcomes handed to the callbacks, oldest first (the dump shows them).
  const std::vector<bool>& Outcomes() const { return outcomes_; }

  ~ADSController() override;
  void awake() override;

  void RequestBanner();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  void RequestInterstitial(bool autoShow);
  void ShowInterstitial();
  void DestroyInterstitial();
  // Takes no rectangle: the card has its own place on the host's screen.
  void RequestNativeExpressAdView();
  void ShowNativeExpress();
  void HideNativeExpress();
  void DestroyNativeExpress();
  void RequestRewardBasedVideo(bool autoShow, std::function<void(bool)> callBack);
  void ShowRewardBasedVideo();

  void HandleAdLoaded();
  void HandleAdFailedToLoad();
  void HandleAdOpened();
  void HandleAdClosed();
  void HandleAdLeftApplication();
  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad();
  void HandleInterstitialOpened();
  void HandleInterstitialClosed();
  void HandleInterstitialLeftApplication();
  void HandleNativeExpressAdLoaded();
  void HandleNativeExpresseAdFailedToLoad();
  void HandleNativeExpressAdOpened();
  void HandleNativeExpressAdClosed();
  void HandleNativeExpressAdLeftApplication();
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad();
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoRewarded();
  void HandleRewardBasedVideoLeftApplication();

 private:
  void answer(bool rewarded);

  std::vector<bool> outcomes_;
};
