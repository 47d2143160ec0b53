/*
 * Runs the wait, the claim and the reward for both dialogs, taking the saved timer, the texts and
 * the total from row_. ShowMessageBox starts a once-a-second UpdateTime, which derives ratio_,
 * allowClick, the status and the bar from the saved claim time; nothing is counted in memory, so
 * the wait goes on while the dialog is closed. A click on the watch button saves a new claim time,
 * requests the video and leaves the payment to CallReward.
 */
#include "progression/cooldown_reward.h"

#include <algorithm>

#include "core/behaviours/language_labels.h"
#include "core/dialogs/dialog_open.h"
#include "core/hub/modules.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"

// The rows hold addresses of the texts and totals, so a dialog reads their values of the moment,
// not those at start-up.
const CooldownRow kCooldownKeyRow{"GetKey", "Key", &AllLanguages::menuGetKeys, &AllLanguages::menuNoteKeys,
                                  &Modules::totalKey};
const CooldownRow kCooldownSkisRow{"GetSkis", "Skis", &AllLanguages::menuGetHoverboard,
                                   &AllLanguages::menuNoteHoverboard, &Modules::totalSkis};

namespace {

template <class T>
void describeCooldown(eng::ClassBuilder<T>& c) {
  using eng::Label;
  c.template field<int>("secondsCooldown", &T::secondsCooldown)
      .template field<eng::Ref<eng::Picture>>("runProgress", &T::runProgress)
      .template field<eng::Ref<Label>>("textNumMenu", &T::textNumMenu)
      .template field<eng::Ref<eng::GameObject>>("messageBox", &T::messageBox)
      .template field<eng::Ref<Label>>("textTitle", &T::textTitle)
      .template field<eng::Ref<Label>>("textInfo", &T::textInfo)
      .template field<eng::Ref<Label>>("textStatus", &T::textStatus);
  c.method("ShowMessageBox", &CooldownReward::ShowMessageBox)
      .method("UpdateTime", &CooldownReward::UpdateTime)
      .method("ButtonViewAdsClick", &CooldownReward::ButtonViewAdsClick)
      .method("ButtonCloseClick", &CooldownReward::ButtonCloseClick)
      .method("CallReward", &CooldownReward::CallReward);
}

}  // namespace

ENG_REGISTER(CooldownKey) { describeCooldown(c); }
ENG_REGISTER(CooldownSkis) { describeCooldown(c); }

void CooldownReward::ShowMessageBox() {
  AllLanguages::EnsureBuilt();
  using language_labels::FontList;
  language_labels::SetText(textTitle.get(), *row_.title, FontList::A);
  language_labels::SetText(textInfo.get(), *row_.info, FontList::B);
  language_labels::SetFont(textStatus.get(), FontList::A);
  showStatus(runProgress && runProgress->fillAmount() >= 1.0f);
  // A dialog shown again may still have its repeating call; cancelling it first keeps the update
  // to one run a second.
  cancelInvoke("UpdateTime");
  UpdateTime();
  invokeRepeating("UpdateTime", 1.0f, 1.0f);
}

void CooldownReward::showStatus(bool ready) {
  language_labels::SetText(textStatus.get(), ready ? AllLanguages::menuClickView : AllLanguages::menuPleaseWait,
                           language_labels::FontList::A);
}

void CooldownReward::UpdateTime() {
  const double elapsed = Modules::LoadOldDateTime(row_.timerKey).secondsUntil(eng::Device::now());
  if (elapsed < 0.0) {
    // The saved claim lies ahead of the clock: the phone's clock went back (a time-zone change,
    // the end of summer time). The player keeps what they have; only the wait starts again.
    eng::log::info("timed reward {}: the last claim lies {:.0f} s ahead of the clock; the wait starts again",
                   row_.timerKey, -elapsed);
    Modules::SaveNewDateTime(row_.timerKey);
    if (textNumMenu) textNumMenu->setText(std::to_string(*row_.total));
    ButtonCloseClick();
    return;
  }
  // With 15 seconds set, 6 elapsed give 0.4, and 20 give 1.33, cut to 1. The floor of 1 second
  // keeps a cooldown of 0 from dividing by zero.
  ratio_ = std::min(float(elapsed / double(std::max(secondsCooldown, 1))), 1.0f);
  allowClick = ratio_ >= 1.0f;
  showStatus(allowClick);
  if (runProgress) runProgress->setFillAmount(ratio_);
}

void CooldownReward::ButtonViewAdsClick() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  if (!allowClick) return;
  // Claimed: the wait starts again at once, so a second click before the next update finds it shut.
  allowClick = false;
  // The new claim time must be saved before UpdateTime reads it back; from the old time it would
  // open the button again.
  Modules::SaveNewDateTime(row_.timerKey);
  Modules::itemBonusViewAds = row_.rewardKind;
  UpdateTime();
  // The video can end after the dialog is gone, so the callback holds a Ref and tests it instead
  // of using this directly.
  Modules::RequestRewardedVideo([target = eng::Ref<CooldownReward>(this)](bool success) {
    if (target) target->CallReward(success);
  });
}

void CooldownReward::ButtonCloseClick() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  cancelInvoke("UpdateTime");
  dialog_open::Close(messageBox ? messageBox.get() : &gameObject());
}

// A failed video pays nothing, and the wait begun by the click still runs. The counter is written
// after RewardKeysSkis so that it shows the raised total.
void CooldownReward::CallReward(bool success) {
  if (!success) return;
  Modules::RewardKeysSkis();
  if (textNumMenu) textNumMenu->setText(std::to_string(*row_.total));
}

void CooldownReward::onEnable() { backKey_.Shown(); }

// The back key takes the same path as the close button, so the repeating update is stopped here
// too.
void CooldownReward::update() {
  if (backKey_.WentDown(gameObject())) ButtonCloseClick();
}
