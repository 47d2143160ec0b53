/*
 * Checks the prize table from two sides: KindForRoll is fed each roll from 0 to 99, and DrawKind
 * is run with thousands of seeded generators. Both results are held against the same percentages.
 * A last test shows that a roll set in advance decides the draw instead of the generator.
 */
#include "progression/mystery_box_prize.h"

#include <gtest/gtest.h>

#include <array>

#include "core/hub/reward_grant.h"
#include "engine/time/random.h"

namespace {

// Indexed by the numeric value of the prize kind. The entries add up to 100, so counts over 100
// rolls can be compared with them directly.
constexpr std::array<int, 5> kPercent = {40, 20, 15, 15, 10};

TEST(MysteryBoxPrize, EveryRollHasItsKindInTheTablesShares) {
  std::array<int, 5> rolls{};
  for (int roll = 0; roll < 100; ++roll) ++rolls.at(std::size_t(mystery_box_prize::KindForRoll(roll)));
  EXPECT_EQ(rolls, kPercent);
  // The bounds are running sums of the shares: 40 for coins, then 60, 75, 90 and 100, so 39 is the
  // last coin roll and 40 the first for keys.
  EXPECT_EQ(mystery_box_prize::KindForRoll(39), reward_grant::coins);
  EXPECT_EQ(mystery_box_prize::KindForRoll(40), reward_grant::keys);
  EXPECT_EQ(mystery_box_prize::KindForRoll(89), reward_grant::headStarts);
  EXPECT_EQ(mystery_box_prize::KindForRoll(99), reward_grant::scoreBoosters);
}

// Draws over many seeds follow the table: the roll really covers 0..99 evenly.
TEST(MysteryBoxPrize, DrawsOverManySeedsFollowTheTable) {
  constexpr int kSeeds = 20000;
  std::array<int, 5> drawn{};
  for (int seed = 1; seed <= kSeeds; ++seed) {
    eng::Random random(std::uint64_t(seed) * 7919u);
    ++drawn.at(std::size_t(mystery_box_prize::DrawKind(random)));
  }
  // With 20000 draws the 40 percent share has a standard deviation of about 0.35 points, so one
  // point leaves room for chance. The seeds are fixed, so the outcome repeats from run to run.
  for (std::size_t kind = 0; kind < kPercent.size(); ++kind)
    EXPECT_NEAR(100.0 * drawn[kind] / kSeeds, kPercent[kind], 1.0) << "kind " << kind;
}

TEST(MysteryBoxPrize, ASetRollIsTakenOnce) {
  eng::Random random(3);
  mystery_box_prize::SetNextRoll(95);
  EXPECT_EQ(mystery_box_prize::DrawKind(random), reward_grant::scoreBoosters);
  mystery_box_prize::SetNextRoll(0);
  EXPECT_EQ(mystery_box_prize::DrawKind(random), reward_grant::coins);
}

}  // namespace
