#pragma once
// The bonus road's cover panel (Modules::panelBGEffectBonus): its animator opens it over the
// screen with "TriOpen", holds it in one state while the screen is covered, and closes and hides
// it with "TriClose".
namespace bonus_cover {

inline constexpr const char* kCoveredState = "BGEffectBonusRoadShow";

enum class State { hidden, moving, covered };
State Now();
// Shows the panel and sets the animator's trigger.
void Set(const char* trigger);

}  // namespace bonus_cover
