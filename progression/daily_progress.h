#pragma once
// What a mission token and a challenge letter do when the hero picks one up.
#include <string>

namespace daily_progress {

void CountMissionToken();
// A letter counts only at its place in the word: position is how many letters were collected
// when it was laid.
void CountChallengeLetter(int position, const std::string& letter);

}  // namespace daily_progress
