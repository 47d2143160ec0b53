#include "tests/bench/game_run.h"

#include <cstdio>

#include "core/hub/game_setup.h"
#include "core/hub/modules.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "tests/support/test_app.h"
#include "runner/barrier_dump.h"

namespace game_run {

namespace {
// done is asked before each frame and once more after the last, so a condition met on frame
// maxFrames still counts and one that already holds costs no frame.
template <class Done>
bool runUntil(eng::App& app, Done done, int maxFrames) {
  for (int i = 0; i < maxFrames && !done(); ++i) app.runFrame(kFrame);
  return done();
}
}  // namespace

eng::Options options(eng::HostKind host, const char* benchmark) {
  eng::log::setLevel(eng::log::Level::warning);
  eng::Options o;
  o.host = host;
  o.contentDir = VELLORAN_CONTENT_DIR;
  o.dataDir = eng::testing::freshTempDir(benchmark);
  // Off the default port: a benchmark may run beside a game.
  o.gameValues.emplace_back("--score-server", "off");
  return o;
}

bool openMenu(eng::App& app, const char* benchmark) {
  if (!app.start(velloranSetup())) {
    std::printf("%s: the game did not start; nothing measured\n", benchmark);
    return false;
  }
  if (!runUntil(app, [] { return bool(Modules::mainCharacter) && Modules::statusGame == StatusGame::menu; }, 60 * 15)) {
    std::printf("%s: the menu never showed; nothing measured\n", benchmark);
    return false;
  }
  return true;
}

bool startRun(eng::App& app, const char* benchmark) {
  if (!openMenu(app, benchmark)) return false;
  Modules::gameGuide = "NO";
  app.runFrame(kFrame);
  eng::input().pointerDown({240, 400});
  app.runFrame(kFrame);
  eng::input().pointerUp({240, 400});
  if (!runUntil(app, [] { return Modules::statusGame == StatusGame::play; }, 60 * 10)) {
    std::printf("%s: the run did not begin; nothing measured\n", benchmark);
    return false;
  }
  // Obstacles stand on every chunk and this hero never dodges: it runs through them, so that the
  // run lasts as long as the measurement. They are still armed, driven, drawn and put away.
  SetHeroPassesThroughObstacles(true);
  return true;
}

void swipe(eng::App& app, float dx) {
  eng::Input& in = eng::input();
  in.pointerDown({240, 400});
  app.runFrame(kFrame);
  // With dx 160 the pointer goes to 266.7, 293.3 and so on; the sixth step releases at 400 instead
  // of moving there.
  for (int i = 1; i <= 6; ++i) {
    const glm::vec2 p(240.0f + dx * float(i) / 6.0f, 400.0f);
    if (i < 6) in.pointerMove(p);
    else in.pointerUp(p);
    app.runFrame(kFrame);
  }
}

}  // namespace game_run
