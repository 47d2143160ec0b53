#pragma once
// The running game: options, host, world, content, preferences, facilities and the frame loop.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/host.h"
#include "engine/app/options.h"
#include "engine/app/state_dump.h"
#include "engine/app/system.h"
#include "engine/content/content.h"
#include "engine/prefs/folder_lock.h"
#include "engine/scene/world.h"

namespace eng {

class Prefs;
class ScriptRunner;

// What a script asks of facilities that may not exist in every build or host.
struct ScriptHooks {
  // Clicks the first shown, interactable button bound to the handler; false when there is none.
  std::function<bool(std::string_view handler)> press;
  std::function<bool(const std::string& file, std::string& error)> screenshot;
  // Empties the first shown text input on an object of that name and types the text into it;
  // false when there is none.
  std::function<bool(std::string_view name, std::string_view text)> type;
};

// What the game adds to the engine.
struct GameSetup {
  std::string defaultScene;
  std::vector<GameFlag> flags;
  // Runs once after the content is read and before the first scene loads; a ContentError it throws
  // stops the start as a broken content file does.
  std::function<void(class App&)> onStart;
};

class App {
 public:
  explicit App(Options options);
  ~App();
  static App& current();

  // Opens the host, reads the content and loads the first scene. Logs and returns false on failure.
  bool start(const GameSetup& setup);
  // Runs frames until the game quits or the script ends; returns the exit code.
  int run();
  void runFrame(float seconds);

  const Options& options() const { return options_; }
  // The data folder in use, which is a guest folder when another copy held the player's.
  const std::filesystem::path& dataDir() const { return options_.dataDir; }
  // Whether this copy plays on a guest profile because another copy of the game has the player's.
  bool playsAsGuest() const { return guest_; }
  World& world() { return world_; }
  Content& content() { return content_; }
  StateDump& dump() { return dump_; }
  Prefs& prefs() { return *prefs_; }
  Host& host() { return *host_; }
  ScriptHooks& scriptHooks() { return hooks_; }
  void addSystem(std::unique_ptr<System> system);
  void setHost(std::unique_ptr<Host> host);

  // Loads a scene in place of the current one at the end of this frame.
  void requestScene(std::string name);
  void requestQuit(int exitCode = 0);
  // Sets the device's local date and time from YYYY-MM-DDTHH:MM:SS.
  bool setClock(const std::string& text, std::string& error);
  // Whether the game lost the window's focus just before this frame (the host says so, or a
  // script's `losefocus`), so a run can pause itself.
  bool focusLostThisFrame() const { return focusLost_; }
  void loseFocus() { scriptFocusLost_ = true; }

 private:
  void loadRequestedScene();
  // Locks the data folder for the life of the app, or moves to a guest folder (see Options).
  bool claimDataFolder();

  Options options_;
  // Declared before the preferences so that it is let go after their last flush.
  FolderLock dataLock_;
  bool guest_ = false;
  World world_;
  Content content_;
  StateDump dump_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<Host> host_;
  std::vector<std::unique_ptr<System>> systems_;
  std::unique_ptr<ScriptRunner> script_;
  ScriptHooks hooks_;
  std::string requestedScene_;
  bool quit_ = false;
  int exitCode_ = 0;
  bool focusLost_ = false;
  bool scriptFocusLost_ = false;
};

// For game code: the running game's preferences and scene loading.
Prefs& prefs();
void loadScene(std::string name);

// The whole program: parses the command line, starts and runs. Returns the exit code.
int runApp(int argc, const char* const* argv, const GameSetup& setup, const std::filesystem::path& defaultContent);

}  // namespace eng
