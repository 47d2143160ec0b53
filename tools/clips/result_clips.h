#pragma once
// The three result poses every hero strikes on the results and race pages: dazed after a crash, a
// cheer for a win and a slump for a loss. Shared by the whole catalogue, since all heroes share
// the rig.
#include <vector>

#include "tools/clips/clip_writer.h"

namespace clipgen {

std::vector<ClipSpec> resultPoseClips();

}  // namespace clipgen
