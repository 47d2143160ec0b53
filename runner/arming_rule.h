#pragma once
// What obstacles and items share when their chunk re-arms them: whether the game state lets
// something at that place appear now, and the alternative shown when the roll says no.
namespace eng {
class GameObject;
}

namespace arming_rule {

// During a run anything may appear; before it and during a scene change only what lies beyond the
// take-off range, so nothing pops up right in front of the hero; otherwise nothing.
bool StateArmsAt(float z);

// Shows and re-arms the alternative: an obstacle, an item, or a group of items.
void ArmAlternative(eng::GameObject* other);

}  // namespace arming_rule
