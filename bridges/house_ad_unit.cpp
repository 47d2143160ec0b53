/*
 * Takes a house ad from load to close. load() starts a wait, tick() ends it with an answer chosen
 * by the ads mode, and show() opens the panel for the unit's kind. The panel's answer comes back
 * through closed(), which turns it into events. Units of a kind share one panel, held by
 * HouseScreens, which also drives tick().
 */
#include "bridges/house_ad_unit.h"

#include "bridges/ads_mode.h"
#include "bridges/house_screens.h"

namespace {

void fire(const std::function<void()>& event) {
  if (event) event();
}

}  // namespace

HouseAdUnit::HouseAdUnit(HouseAdKind kind, std::string unitId, HouseAdEvents events)
    : kind_(kind), unitId_(std::move(unitId)), events_(std::move(events)) {
  HouseScreens::Track(this);
}

HouseAdUnit::~HouseAdUnit() {
  HouseScreens::Untrack(this);
  // The screen may be going with the scene: only its answer, which would reach this unit, goes.
  HouseScreens* screens = HouseScreens::Existing();
  // Only a unit that is showing clears the answer, since the shared panel may hold another unit's
  // handler.
  if (HousePanel* screen = showing_ && screens ? screens->PanelFor(kind_) : nullptr) screen->Forget();
}

HousePanel* HouseAdUnit::panel() const {
  HouseScreens* screens = HouseScreens::Get();
  return screens ? screens->PanelFor(kind_) : nullptr;
}

void HouseAdUnit::load() {
  // The screens move the load on; make sure they are there.
  HouseScreens::Get();
  state_ = State::loading;
  loadingFor_ = 0.0f;
}

void HouseAdUnit::tick(float seconds) {
  if (state_ != State::loading) return;
  loadingFor_ += seconds;
  // With frames of 0.2 s the 0.5 s wait ends on the third tick, at 0.6 s.
  if (loadingFor_ < kLoadSeconds) return;
  switch (adsMode()) {
    case AdsMode::off: return;  // no answer, ever
    case AdsMode::fail:
      state_ = State::failed;
      fire(events_.failedToLoad);
      return;
    case AdsMode::on:
      // The state is settled before the event fires, because a loaded handler may call show() at
      // once and show() needs it.
      state_ = panel() ? State::loaded : State::failed;
      fire(state_ == State::loaded ? events_.loaded : events_.failedToLoad);
      return;
  }
}

void HouseAdUnit::show() {
  HousePanel* screen = panel();
  if (!isLoaded() || !screen || showing_) return;
  const bool spent = kind_ == HouseAdKind::interstitial || kind_ == HouseAdKind::rewardedVideo;
  if (spent) {
    if (screen->IsOpen()) return;  // one screen of a kind at a time
    state_ = State::none;
  }
  showing_ = true;
  screen->Open([this](bool completed) { closed(completed); });
  fire(events_.opened);
  if (kind_ == HouseAdKind::rewardedVideo) fire(events_.started);
}

void HouseAdUnit::hide() {
  if (!showing_) return;
  // Dismiss() drops the handler, so closed() will not run to clear this and no closed event is
  // fired.
  showing_ = false;
  HouseScreens* screens = HouseScreens::Existing();
  if (HousePanel* screen = screens ? screens->PanelFor(kind_) : nullptr; screen && screen->IsOpen()) screen->Dismiss();
}

void HouseAdUnit::closed(bool completed) {
  showing_ = false;
  if (completed) fire(events_.rewarded);
  fire(events_.closed);
}
