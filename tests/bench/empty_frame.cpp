/*
 * Times frames of whatever the world shows and strips the world down to one clearing camera. The
 * scene has to be measured before show(), which puts nothing back.
 */
#include "tests/bench/empty_frame.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace empty_frame {

void show(eng::World& world) {
  // Comes before the camera is created, or the camera would be hidden too.
  for (int i = 0; i < world.rootCount(); ++i) world.root(i)->setActive(false);
  world.createObject("EmptyCamera")->addComponent<eng::Camera>()->clearFlags = eng::ClearFlags::color;
}

double medianFps(eng::App& app, int frames) {
  for (int i = 0; i < 30; ++i) {
    app.runFrame(1.0f / 60.0f);
    app.host().present();
  }
  std::vector<double> seconds;
  seconds.reserve(std::size_t(frames));
  for (int i = 0; i < frames; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    app.runFrame(1.0f / 60.0f);
    app.host().present();
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  // Only the middle element is needed, so no full sort; 600 frames give index 300. `frames` must
  // be at least 1.
  std::nth_element(seconds.begin(), seconds.begin() + frames / 2, seconds.end());
  return 1.0 / seconds[std::size_t(frames / 2)];
}

void printRatio(double sceneFps, double emptyFps, const char* target) {
  std::printf("  ratio:       the frame costs %.1f empty frames (%s)\n", emptyFps / sceneFps, target);
}

}  // namespace empty_frame
