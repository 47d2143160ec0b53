#pragma once
// The hero rig's clips: runs, moves, jumps, rolls, falls, flights, deaths and the menu poses.
#include <vector>

#include "tools/clips/clip_writer.h"

namespace clipgen {

std::vector<ClipSpec> heroClips();

}  // namespace clipgen
