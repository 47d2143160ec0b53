// The hero page's boards tab drawn offscreen at 480 x 800 on the software renderer: ten board
// thumbnails, each drawn by its own studio camera into its row, and the hero riding the chosen
// board in the large preview. Prints the median frame rate of 300 frames beside that of an empty
// frame of the same run (every page hidden, nothing to draw but the clear) and the ratio of their
// frame times; it never fails. Target: a page frame costs at most 10 empty frames.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"
#include "engine/render/render_stats.h"
#include "engine/render/window_host.h"
#include "progression/page_construct_hero.h"
#include "tests/bench/game_run.h"

namespace {

// The median length of `frames` frames, in seconds.
double medianFrame(eng::App& app, int frames) {
  using clock = std::chrono::steady_clock;
  std::vector<double> seconds;
  for (int i = 0; i < frames; ++i) {
    const auto t0 = clock::now();
    app.runFrame(game_run::kFrame);
    app.host().present();
    seconds.push_back(std::chrono::duration<double>(clock::now() - t0).count());
  }
  std::nth_element(seconds.begin(), seconds.begin() + frames / 2, seconds.end());
  return seconds[std::size_t(frames / 2)];
}

}  // namespace

int main() {
  ::setenv("LP_NUM_THREADS", "2", 0);
  const eng::Options o = game_run::options(eng::HostKind::offscreen, "bench-hero-page");
  std::string error;
  auto host = eng::WindowHost::open(eng::HostKind::offscreen, o, error);
  if (!host) {
    std::printf("bench_hero_page: cannot draw here (%s); nothing measured\n", error.c_str());
    return 0;
  }
  eng::App app(o);
  app.setHost(std::move(host));
  if (!game_run::openMenu(app, "bench_hero_page")) return 0;
  PageMainGame* menu = PageMainGame::Current();
  if (!menu) return 0;
  menu->ButtonHeroClick();
  PageConstructHero* page = PageConstructHero::Current();
  if (!page) {
    std::printf("bench_hero_page: the hero page did not open; nothing measured\n");
    return 0;
  }
  page->ButtonBuySkisClick(false);
  for (int i = 0; i < 60; ++i) {
    app.runFrame(game_run::kFrame);
    app.host().present();
  }
  constexpr int kFrames = 300;
  const double pageFrame = medianFrame(app, kFrames);
  const int cameras = eng::renderStats().cameras, drawCalls = eng::renderStats().drawCalls;

  Modules::containHeroConstruct->setActive(false);
  const double emptyFrame = medianFrame(app, kFrames);

  const char* threads = std::getenv("LP_NUM_THREADS");
  std::printf("bench_hero_page: the boards tab at 480 x 800 offscreen, LP_NUM_THREADS=%s, medians of %d frames\n",
              threads ? threads : "(unset)", kFrames);
  std::printf("  boards tab %.1f frames/s (%d cameras, %d draw calls), empty frame %.1f frames/s; a page frame costs "
              "%.1f empty frames (target 10 or fewer)\n",
              1.0 / pageFrame, cameras, drawCalls, 1.0 / emptyFrame, pageFrame / emptyFrame);
  return 0;
}
