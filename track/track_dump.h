#pragma once
// The track's part of the state dump: the scene and position the generator is at, its direction,
// the codes on the track from the first and the sequence positions they were laid for, and how far
// a deferred restart spread its work, and whether the city backdrop stands behind it.
#include "engine/scene/field_traits.h"

eng::Json DumpTrack();
