#pragma once
// The two timed-reward dialogs of the menu, free keys and free hoverboards: a bar fills over the
// cooldown since the last claim; once it is full the watch button restarts the cooldown and asks
// for a rewarded video, whose outcome grants the reward. One class serves both dialogs; the row
// (the saved timer, the reward, the texts and the total it raises) is its template argument.
#include <string>

#include "core/dialogs/dialog_back_key.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "localisation/all_languages.h"

struct CooldownRow {
  const char* timerKey;    // the saved time of the last claim
  const char* rewardKind;  // Modules::itemBonusViewAds for the video's reward
  const AllLanguages::Texts* title;
  const AllLanguages::Texts* info;
  int* total;
};

class CooldownReward : public eng::Behaviour {
 public:
  int secondsCooldown = 15;
  eng::Ref<eng::Picture> runProgress;
  eng::Ref<eng::Label> textNumMenu;  // the menu's counter of what this dialog gives
  eng::Ref<eng::GameObject> messageBox;
  eng::Ref<eng::Label> textTitle, textInfo, textStatus;

  void ShowMessageBox();
  void UpdateTime();
  void ButtonViewAdsClick();
  void ButtonCloseClick();
  void CallReward(bool success);

  bool AllowClick() const { return allowClick; }
  // Elapsed share of the cooldown, 0 to 1.
  float Ratio() const { return ratio_; }

  void onEnable() override;
  void update() override;

 protected:
  explicit CooldownReward(const CooldownRow& row) : row_(row) {}

 private:
  void showStatus(bool ready);

  const CooldownRow& row_;
  bool allowClick = false;
  float ratio_ = 0.0f;
  DialogBackKey backKey_;
};

extern const CooldownRow kCooldownKeyRow, kCooldownSkisRow;

template <const CooldownRow& Row>
class CooldownFor : public CooldownReward {
 public:
  CooldownFor() : CooldownReward(Row) {}
};

using CooldownKey = CooldownFor<kCooldownKeyRow>;
using CooldownSkis = CooldownFor<kCooldownSkisRow>;
