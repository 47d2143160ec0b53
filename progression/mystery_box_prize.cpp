/*
 * Turns a roll into a prize kind by upper bounds tested in rising order: 59 fails the first,
 * passes the second and gives keys.
 */
#include "progression/mystery_box_prize.h"

#include <optional>

#include "core/hub/reward_grant.h"
#include "engine/time/random.h"

namespace mystery_box_prize {

int KindForRoll(int roll) {
  if (roll < 40) return reward_grant::coins;
  if (roll < 60) return reward_grant::keys;
  if (roll < 75) return reward_grant::hoverboards;
  if (roll < 90) return reward_grant::headStarts;
  return reward_grant::scoreBoosters;
}

namespace {
std::optional<int> nextRoll;
}  // namespace

int DrawKind(eng::Random& random) {
  const int roll = nextRoll ? *nextRoll : random.range(0, 100);
  // A set roll serves one draw; the next is random again.
  nextRoll.reset();
  return KindForRoll(roll);
}

void SetNextRoll(int roll) { nextRoll = roll; }

}  // namespace mystery_box_prize
