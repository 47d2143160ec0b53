/*
 * Splits the race counters among overlapping posts by keeping a running sum of what is in flight.
 * Each reservation must end in exactly one commit or release, or its share stays held or is taken
 * off twice.
 */
#include "online/race_counters.h"

#include "core/hub/modules.h"

namespace {
RaceIncrements gInFlight;

void take(RaceIncrements& from, const RaceIncrements& amount) {
  from.win -= amount.win;
  from.lose -= amount.lose;
  from.fail -= amount.fail;
}
}  // namespace

RaceIncrements ReserveRaceIncrements() {
  // With `winNow` at 5 and 3 in flight this post takes 2; another reservation before the next race
  // then gets 0.
  const RaceIncrements free{Modules::winNow - gInFlight.win, Modules::loseNow - gInFlight.lose,
                            Modules::failNow - gInFlight.fail};
  gInFlight.win += free.win;
  gInFlight.lose += free.lose;
  gInFlight.fail += free.fail;
  return free;
}

void CommitRaceIncrements(const RaceIncrements& sent) {
  take(gInFlight, sent);
  Modules::winNow -= sent.win;
  Modules::loseNow -= sent.lose;
  Modules::failNow -= sent.fail;
}

void ReleaseRaceIncrements(const RaceIncrements& sent) { take(gInFlight, sent); }
