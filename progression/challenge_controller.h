#pragma once
// The challenge dialog on the main page: the offered or accepted word.
#include "progression/daily_goal_dialog.h"

class ChallengeController : public DailyGoalDialog {
 public:
  modules_types::LabelRef textValueText;

  void SetValueContent(const std::string& data) override;
  void GetNewChallenge() { Accept(); }
  void GetValueChallenge() { Download(); }

  static ChallengeController* Current();
  // The "challenge" dump section.
  eng::Json Dump() const;

  void awake() override;
  void onDestroy() override;

 protected:
  DailyGoal Goal() const override;
};
