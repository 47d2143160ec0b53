#pragma once
// The drawing benchmarks' baseline: the empty frame (the screen cleared and presented, nothing
// drawn) measured in the same process and run as the scene, so a busy shared machine slows both
// and their ratio still reads true.
#include "engine/app/app.h"

namespace empty_frame {

// Hides everything in the world, kept objects too, and shows one camera that only clears the screen.
void show(eng::World& world);
// Median frames per second over `frames` frames of whatever the world shows, each run and
// presented, after 30 to warm up.
double medianFps(eng::App& app, int frames);
// "  ratio: the frame costs R empty frames (TARGET)".
void printRatio(double sceneFps, double emptyFps, const char* target);

}  // namespace empty_frame
