#pragma once
// One unit of the desktop's house ads, standing where an advertising SDK's unit would: it loads
// (after a short moment, or never with --ads off, or failing with --ads fail), reports the SDK's
// events, and shows on one of the host's screens. Shown interstitials and videos are spent.
#include <functional>
#include <string>

class HousePanel;

enum class HouseAdKind { banner, interstitial, nativeExpress, rewardedVideo };

struct HouseAdEvents {
  std::function<void()> loaded, failedToLoad, opened, started, closed, rewarded, leftApplication;
};

class HouseAdUnit {
 public:
  static constexpr float kLoadSeconds = 0.5f;

  HouseAdUnit(HouseAdKind kind, std::string unitId, HouseAdEvents events);
  ~HouseAdUnit();
  HouseAdUnit(const HouseAdUnit&) = delete;
  HouseAdUnit& operator=(const HouseAdUnit&) = delete;

  HouseAdKind kind() const { return kind_; }
  const std::string& unitId() const { return unitId_; }
  bool isLoaded() const { return state_ == State::loaded; }
  bool isLoading() const { return state_ == State::loading; }
  bool isShowing() const { return showing_; }

  void load();
  // Interstitials and videos open their screen once loaded; banners and cards show and hide. A
  // unit dropped while its screen is up leaves the screen to be closed by the player.
  void show();
  void hide();
  // Moves the load on by real seconds (the host's screens call it every frame).
  void tick(float seconds);

 private:
  enum class State { none, loading, loaded, failed };
  HousePanel* panel() const;
  void closed(bool completed);

  HouseAdKind kind_;
  std::string unitId_;
  HouseAdEvents events_;
  State state_ = State::none;
  float loadingFor_ = 0.0f;
  bool showing_ = false;
};
