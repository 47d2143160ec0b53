#pragma once
// What every eaten coin does, whether the hero touched it or a magnet brought it in: the rising
// coin chime and one more coin on the run's count and its display.
namespace item_coins {

void PlayEatCoin();
void CountCoin();

}  // namespace item_coins
