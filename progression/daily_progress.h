#pragma once
// What a mission token and a challenge letter do when the hero picks one up.
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"

namespace daily_progress {

void CountMissionToken();
// A letter counts only at its place in the word: position is how many letters were collected
// when it was laid.
void CountChallengeLetter(int position, const std::string& letter);

// A goal done: no longer new today, remembered as today's (saved), no longer accepted (saved), its
// run panel hidden, and its reward paid through the reward panel.
struct Completed {
  bool& isNew;
  std::string& use;
  std::string& old;
  void (*save)();
  void (*saveOld)();
  eng::GameObject* panel;
};
void Complete(const Completed& goal, int rewardKind, int amount);

// The "3/10" label of the missions' run panel: "TextMissions", or the label of that name inside it.
eng::Label* MissionsCountLabel(const eng::GameObject* panel);

}  // namespace daily_progress
