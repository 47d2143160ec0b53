#pragma once
// Each hero's own menu clips on the shared rig: an idle and an action in the spirit of its hobby.
#include <vector>

#include "tools/clips/clip_writer.h"

namespace clipgen {

std::vector<ClipSpec> heroMenuClips();

}  // namespace clipgen
