#pragma once
// Scripts drive the game like a player and check it like a tester; one command a line, '#' comments.
// See the README for the commands.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class App;

struct ScriptCommand {
  int line = 0;
  std::string name;
  std::vector<std::string> args;
  std::string text;
};

// Reads a script, checking every command and argument before anything runs.
std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, std::string& error);

class ScriptRunner {
 public:
  enum class Step { runFrame, finished, failed };
  ScriptRunner(App& app, std::string fileName, std::vector<ScriptCommand> commands);

  // Runs the commands that take no time, then gives this frame's input for the command that does.
  Step next();
  // "file:line: reason"
  const std::string& failure() const { return failure_; }

 private:
  bool startCommand(const ScriptCommand& c);
  bool fail(const ScriptCommand& c, const std::string& reason);
  bool comparison(const ScriptCommand& c, bool& holds, std::string& found);

  App& app_;
  std::string file_;
  std::vector<ScriptCommand> commands_;
  std::size_t current_ = 0;
  bool inProgress_ = false;
  // Frames of the running command, and what each one does to the pointer.
  int frame_ = 0;
  int totalFrames_ = 0;
  struct PointerStep {
    enum Kind { none, down, move, up, back, focusLost } kind = none;
    float x = 0, y = 0;
  };
  std::vector<PointerStep> steps_;
  std::string failure_;
};

}  // namespace eng
