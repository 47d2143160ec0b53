// The hero page's boards tab drawn offscreen at 480 x 800 on the software renderer: ten board
// thumbnails, each drawn by its own studio camera into its row, and the hero riding the chosen
// board in the large preview. Prints the median frame rate of 300 frames beside that of the empty
// frame (clear and present, measured after the page in the same process) and the ratio of their
// frame times; it never fails. Target: a page frame costs at most 10 empty frames.
#include <cstdio>
#include <cstdlib>

#include "core/pages/page_main_game.h"
#include "engine/render/render_stats.h"
#include "engine/render/window_host.h"
#include "progression/page_construct_hero.h"
#include "tests/bench/empty_frame.h"
#include "tests/bench/game_run.h"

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
  // The rows' cameras draw their first pictures while the tab settles.
  for (int i = 0; i < 30; ++i) {
    app.runFrame(game_run::kFrame);
    app.host().present();
  }
  constexpr int kFrames = 300;
  const double pageFps = empty_frame::medianFps(app, kFrames);
  const int cameras = eng::renderStats().cameras, drawCalls = eng::renderStats().drawCalls;

  empty_frame::show(app.world());
  const double emptyFps = empty_frame::medianFps(app, kFrames);

  const char* threads = std::getenv("LP_NUM_THREADS");
  std::printf("bench_hero_page: the boards tab at 480 x 800 offscreen, LP_NUM_THREADS=%s, medians of %d frames\n",
              threads ? threads : "(unset)", kFrames);
  std::printf("  boards tab:  %7.1f frames/s, %d cameras, %d draw calls\n", pageFps, cameras, drawCalls);
  std::printf("  empty frame: %7.1f frames/s (clear and present, after the page)\n", emptyFps);
  empty_frame::printRatio(pageFps, emptyFps, "target: 10 or fewer");
  return 0;
}
