#pragma once
// The reminder that brings the player back: at every start of the game the last one is cancelled
// and one is scheduled a few days ahead, on the first weekday of the week table that allows it,
// at that weekday's time of day.
#include <vector>

#include "bridges/day_of_week.h"
#include "engine/scene/behaviour.h"

class CallNotifications : public eng::Behaviour {
 public:
  static constexpr int kNotificationId = 1;

  std::vector<DayOfWeek> dayOfWeek;  // Sunday first
  int minDate = 4;
  int timeDelay = 10;
  bool loopRemind = true;

  void start() override;
  // The further days, 0 to 6, from the weekday `minDateRemind` (today's weekday + minDate) to the
  // first one whose entry allows a reminder; 0 when none does.
  int CountToDate(int minDateRemind) const;
  // Seconds from now's time of day to the entry's (negative when the entry's is earlier).
  int SecondOnDate(int index) const;
};
