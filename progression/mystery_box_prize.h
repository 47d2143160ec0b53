#pragma once
// What a mystery box holds: the prize kind for a roll of 0..99 (coins 40 %, keys 20 %,
// hoverboards 15 %, head starts 15 %, score boosters 10 %), in the order of the reward table.
namespace eng {
class Random;
}  // namespace eng

namespace mystery_box_prize {

int KindForRoll(int roll);
// Rolls 0..99 with the given random source, or takes the roll a test set.
int DrawKind(eng::Random& random);
// The next draw rolls `roll` instead of a random number (tests only).
void SetNextRoll(int roll);

}  // namespace mystery_box_prize
