#pragma once
// The missions dialog on the main page: the offer or the accepted mission, its pickup and reward.
#include "progression/daily_goal_dialog.h"

class MissionsController : public DailyGoalDialog {
 public:
  eng::Ref<eng::Picture> iconRequire, iconResult;
  modules_types::LabelRef numRequire, numResult;

  void SetValueContent(const std::string& data) override;
  void GetNewMissions() { Accept(); }
  void GetValueMissions() { Download(); }

  static MissionsController* Current();
  // The "missions" dump section.
  eng::Json Dump() const;

  void awake() override;
  void onDestroy() override;

 protected:
  DailyGoal Goal() const override;
};
