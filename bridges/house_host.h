#pragma once
// The desktop's host activity, the game's own: its interstitial (at most once in 90 s, so a
// player who pauses often is not punished), its rewarded video (one "GameVideoCallBack" to the
// object carrying Purchaser for each video watched to its end), the quit confirmation (yes sends
// "QuitCallBack"), and the support and privacy pages in the system's browser.
#include <memory>
#include <string>
#include <string_view>

#include "bridges/house_ad_unit.h"
#include "engine/host/host_activity.h"

class HouseHost : public eng::HostActivity {
 public:
  static constexpr double kInterstitialGapSeconds = 90.0;

  void call(std::string_view method) override;
  bool takeBackKey() override;

 private:
  void interstitial();
  void video();
  void confirmQuit();

  std::unique_ptr<HouseAdUnit> interstitial_;
  std::unique_ptr<HouseAdUnit> video_;
  // Real time of the last interstitial shown; none yet.
  double lastInterstitial_ = -kInterstitialGapSeconds;
  bool shownOne_ = false;
};

// The privacy policy's address: Modules::linkPrivacyPolicy when one is set, else the page the
// game ships in its content.
std::string PrivacyPolicyAddress();
