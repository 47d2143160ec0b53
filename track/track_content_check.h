#pragma once
// What the generator needs of the authored track: every code has a chunk template, at least two
// normal scenes, each at least as long as the track, no scene without codes, alternatives only
// among their own scene's codes, a bonus scene long enough to be built backwards. Each problem is one line naming the scene and the code.
#include <string>
#include <vector>

class CreatePoolTerrains;
class TerrainController;

std::vector<std::string> CheckTrackContent(const CreatePoolTerrains& pool, const TerrainController& generator);
