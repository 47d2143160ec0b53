#pragma once
// A crashed run that is not continued: the first such game over of a profile pays the one-time
// bonus (whose dialog then leads to the game over); every later one goes to the game over at once.
namespace run_end {

void Decline();

}  // namespace run_end
