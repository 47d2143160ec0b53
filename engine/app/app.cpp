/*
 * Takes the game from its command line to an exit code. runApp parses the options, and App::start
 * then prepares the parts in a fixed order: data folder lock, log, device, preferences, host,
 * facilities, script, templates and first scene. App::run repeats a cycle of script step, host
 * events, one runFrame and present. Scene changes and quitting are noted in fields when asked for,
 * and the loop acts on them at set points.
 */
#include "engine/app/app.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/app/facility.h"
#include "engine/app/script.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/net/room_connection.h"
#include "engine/prefs/prefs.h"

namespace eng {
namespace {
App* gApp = nullptr;
}

// options_ is declared before content_, so contentDir is read from the filled member and not from
// the moved-from parameter.
App::App(Options options) : options_(std::move(options)), content_(options_.contentDir) {
  gApp = this;
  world_.random().setSeed(options_.seed);
}

// prefs_ is still null when start() failed before making it or was not called. gApp is cleared
// only if it still points here, since a later App would have replaced it.
App::~App() {
  if (prefs_) prefs_->flush();
  if (gApp == this) gApp = nullptr;
}

App& App::current() { return *gApp; }

// Systems take part in each phase of a frame in the order they were added.
void App::addSystem(std::unique_ptr<System> system) { systems_.push_back(std::move(system)); }

void App::setHost(std::unique_ptr<Host> host) { host_ = std::move(host); }

// A second request in the same frame replaces the first, and an empty name amounts to no request.
void App::requestScene(std::string name) { requestedScene_ = std::move(name); }

void App::requestQuit(int exitCode) {
  quit_ = true;
  exitCode_ = exitCode;
}

bool App::setClock(const std::string& text, std::string& error) {
  const auto when = LocalDateTime::parse(text);
  if (!when) {
    error = "not a date and time: " + text;
    return false;
  }
  Device::setClock(*when);
  return true;
}

namespace {

// "velloran" -> "velloran-guest", "velloran-guest-2", ... beside it.
std::filesystem::path guestFolder(const std::filesystem::path& player, int n) {
  std::filesystem::path folder = player;
  // A path with a trailing slash, such as saves/velloran/, has an empty file name, so the slash is
  // dropped first; otherwise the guest folder would be named -guest and lie inside the player's
  // folder.
  if (!folder.has_filename()) folder = folder.parent_path();
  std::string name = folder.filename().string() + "-guest";
  if (n > 1) name += "-" + std::to_string(n);
  return folder.parent_path() / name;
}

}  // namespace

bool App::claimDataFolder() {
  constexpr int kGuestFolders = 8;
  const std::filesystem::path player = options_.dataDir;
  std::string error;
  switch (dataLock_.take(player, error)) {
    case FolderLock::Result::taken:
      return true;
    case FolderLock::Result::failed:
      log::error("cannot use the data folder {}: {}", player.string(), error);
      return false;
    case FolderLock::Result::inUse:
      break;
  }
  if (!options_.guestIfDataDirInUse) {
    log::error("the data folder {} is in use by another copy of the game; close that copy or pass another --data-dir",
               player.string());
    return false;
  }
  for (int n = 1; n <= kGuestFolders; ++n) {
    const std::filesystem::path guest = guestFolder(player, n);
    const FolderLock::Result result = dataLock_.take(guest, error);
    if (result == FolderLock::Result::inUse) continue;
    if (result == FolderLock::Result::failed) {
      log::error("the data folder {} is in use by another copy of the game, and the guest folder cannot be used: {}",
                 player.string(), error);
      return false;
    }
    // Later readers of options_.dataDir, among them the log, device and preferences set up in
    // start(), now get the guest folder.
    options_.dataDir = guest;
    guest_ = true;
    return true;
  }
  log::error("the data folder {} and its {} guest folders are all in use by other copies of the game", player.string(),
             kGuestFolders);
  return false;
}

bool App::start(const GameSetup& setup) {
  // Copied first because claimDataFolder() may overwrite options_.dataDir, and the warning below
  // names both folders.
  const std::filesystem::path player = options_.dataDir;
  if (!claimDataFolder()) return false;
  // Opened only once the folder is locked, so the log of a copy already running there is left
  // alone.
  log::setFile(options_.dataDir / "velloran.log");
  if (guest_)
    log::warning("another copy of the game is using the profile in {}; this copy plays as a guest, with its own "
                 "profile in {}",
                 player.string(), options_.dataDir.string());

  DeviceConfig device;
  device.dataDir = options_.dataDir;
  device.languageOverride = options_.language;
  if (!options_.clock.empty()) {
    device.clockOverride = LocalDateTime::parse(options_.clock);
    if (!device.clockOverride) {
      log::error("--clock expects YYYY-MM-DDTHH:MM:SS, not \"{}\"", options_.clock);
      return false;
    }
  }
  device.screenWidth = options_.width;
  device.screenHeight = options_.height;
  device.openAddresses = !options_.script;
  Device::configure(device);

  prefs_ = std::make_unique<Prefs>(options_.dataDir / "prefs.json");
  prefs_->writeInBackground();
  if (!host_) {
    if (options_.host == HostKind::headless) {
      host_ = std::make_unique<HeadlessHost>();
    } else if (const HostFactory* factory = hostFactory(options_.host)) {
      std::string error;
      host_ = (*factory)(options_, error);
      if (!host_) {
        log::error("{}", error);
        return false;
      }
    } else {
      log::error("this build cannot draw; run with --headless");
      return false;
    }
  }
  // prefs_ and host_ are set by now, so an install function can use both.
  installFacilities(*this);

  if (options_.script) {
    // A folder opens as an empty stream here, which would run as a script that passes at once.
    if (std::filesystem::is_directory(*options_.script)) {
      log::error("--script {} is a folder, not a script file", options_.script->string());
      return false;
    }
    std::ifstream in(*options_.script);
    if (!in) {
      log::error("cannot read the script {}", options_.script->string());
      return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    // The whole script is checked before content is read, so a mistake on its last line stops the
    // start and not a run half done.
    auto commands = parseScript(text.str(), error);
    if (!commands) {
      // A failed parseScript sets a message that begins with the word line and a number, so
      // cutting four characters stays in range and leaves the number and the reason.
      log::error("{}:{}", options_.script->string(), error.substr(4));
      return false;
    }
    script_ = std::make_unique<ScriptRunner>(*this, options_.script->string(), std::move(*commands));
  }

  try {
    content_.loadTemplates(world_);
    if (setup.onStart) setup.onStart(*this);
  } catch (const ContentError& e) {
    log::error("content: {}", e.what());
    return false;
  }

  const std::string scene = options_.scene.empty() ? setup.defaultScene : options_.scene;
  if (scene.empty()) {
    log::error("no scene to start in: pass --scene NAME");
    return false;
  }
  try {
    content_.loadScene(world_, scene);
  } catch (const ContentError& e) {
    log::error("content: {}", e.what());
    return false;
  }
  return true;
}

void App::runFrame(float seconds) {
  net::deliver();
  net::roomConnection().deliver();
  // Worked out afresh each frame; a script's loss of focus shows for one frame, its flag being
  // used up on the next line.
  focusLost_ = scriptFocusLost_ || (host_ && host_->focusLostThisFrame());
  scriptFocusLost_ = false;
  Clock& clock = world_.clock();
  clock.beginFrame(seconds);
  Device::advanceClock(seconds);

  for (auto& s : systems_) s->dispatchInput();
  world_.runPendingStarts();
  while (clock.takeFixedStep()) {
    clock.beginFixedStep();
    world_.runFixedUpdate();
    for (auto& s : systems_) s->fixedStep();
    clock.endFixedStep();
  }
  world_.runUpdate();
  world_.runDelayedCalls();
  world_.runLateUpdate();
  for (auto& s : systems_) s->animate();
  for (auto& s : systems_) s->draw();
  world_.runEndOfFrame();
  for (auto& s : systems_) s->endFrame();
  world_.flushDestroyed();
  // A requested scene is loaded only here, after the world's phases and the systems have finished,
  // so none of them sees its scene replaced midway.
  if (!requestedScene_.empty()) loadRequestedScene();
  prefs_->endFrame();
  // The script and the host fed these events in before the frame; clearing them this late lets
  // each phase see them but keeps them out of the next frame.
  input().clearFrameEvents();
  if (Device::quitRequested()) requestQuit(0);
}

void App::loadRequestedScene() {
  const std::string name = std::move(requestedScene_);
  // A moved-from string holds an unspecified value, and runFrame() tests this one for emptiness.
  // Clearing before the load also keeps a request made during it for the end of the next frame.
  requestedScene_.clear();
  world_.clearScene();
  world_.flushDestroyed();
  try {
    content_.loadScene(world_, name);
  } catch (const ContentError& e) {
    log::error("content: {}", e.what());
    requestQuit(2);
  }
}

int App::run() {
  // With --paced every frame starts on the wall clock's 60 Hz beat; after a stall the beat starts
  // again from now rather than rushing to catch up.
  using Clock = std::chrono::steady_clock;
  constexpr auto kBeat = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
  auto beat = Clock::now();
  while (!quit_) {
    if (options_.paced) {
      // Adding to the previous beat instead of to the current time keeps small delays from piling
      // up.
      beat += kBeat;
      const auto now = Clock::now();
      // A beat 40 ms behind is kept, and sleep_until returns at once until the frames have caught
      // up; one 250 ms behind is moved to now.
      if (beat < now - std::chrono::milliseconds(100)) beat = now;
      std::this_thread::sleep_until(beat);
    }
    if (script_) {
      const ScriptRunner::Step step = script_->next();
      if (step == ScriptRunner::Step::finished) {
        log::info("script finished after {} frames", world_.clock().frameCount());
        break;
      }
      if (step == ScriptRunner::Step::failed) {
        log::error("script failed: {}", script_->failure());
        exitCode_ = 1;
        break;
      }
    }
    if (!host_->pollEvents(input())) break;
    // A script gets exactly 1/60 s frames in every host, so its runs repeat.
    const float seconds = host_->nextFrameSeconds();
    runFrame(script_ ? 1.0f / 60.0f : seconds);
    host_->present();
  }
  prefs_->flush();
  return exitCode_;
}

Prefs& prefs() { return App::current().prefs(); }

void loadScene(std::string name) { App::current().requestScene(std::move(name)); }

int runApp(int argc, const char* const* argv, const GameSetup& setup, const std::filesystem::path& defaultContent) {
  std::string error;
  const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "velloran";
  auto options = parseOptions(argc, argv, defaultContent, setup.flags, error);
  if (!options) {
    log::error("{}", error);
    std::fputs(usageText(program, setup.flags).c_str(), stderr);
    return 2;
  }
  if (options->help) {
    std::fputs(usageText(program, setup.flags).c_str(), stdout);
    return 0;
  }
  // Stays 2 when start() fails, the same code a bad command line gives; a failed script gives 1.
  int code = 2;
  {
    // The block destroys the App, with its scene, systems and preferences, before the network is
    // shut down.
    App app(*options);
    if (app.start(setup)) code = app.run();
  }
  net::roomConnection().shutdown();
  net::shutdown();
  return code;
}

}  // namespace eng
