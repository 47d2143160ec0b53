#pragma once
// Content that would hold a run still for ever on the bonus road, found while the main scene
// loads: a pad in a normal scene with no bonus scene to lay (the hold above the road would wait
// for a road that never comes), a cover panel that never reports the screen covered (the way
// back waits for it without a time limit), a bonus scene whose last chunk has no chest (the road
// runs out with nothing to end it but a fall). Each stops the load with an eng::ContentError that
// names the file and the JSON path.
#include "engine/scene/game_object.h"

class CreatePoolTerrains;
class TerrainController;

namespace bonus_content_check {

// Throws eng::ContentError. `cover` is the main page's cover panel (none: nothing to check).
void Check(const CreatePoolTerrains& pool, const TerrainController& generator, const eng::GameObject* cover);

}  // namespace bonus_content_check
