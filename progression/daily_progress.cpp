/*
 * Retires a finished goal: its text is copied to old before use is cleared, and the reward comes
 * last.
 */
#include "progression/daily_progress.h"

#include "core/hub/modules.h"

void daily_progress::Complete(const Completed& goal, int rewardKind, int amount) {
  goal.isNew = false;
  goal.old = goal.use;
  goal.saveOld();
  goal.use.clear();
  goal.save();
  if (goal.panel) goal.panel->setActive(false);
  Modules::BonusMissionsChallenge(rewardKind, "", amount, glm::vec3(0.0f));
}
