#pragma once
// What every eaten coin does, whether the hero touched it or a magnet brought it in: the coin's
// pick-up effect with its rising chime, and one more coin on the run's count and its display.
#include <glm/glm.hpp>

namespace item_coins {

void PlayEatCoin(const glm::vec3& where);
void CountCoin();

}  // namespace item_coins
