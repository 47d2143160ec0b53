/*
 * Reads a script of commands and plays it against the running game. parseScript splits the text
 * into commands and checks their arguments up front, so ScriptRunner can use them without checking
 * again. next() is called before each frame: it runs instant commands one after another, returns
 * runFrame when a command needs game time, and returns finished or failed when the script ends.
 * Pointer commands are laid out in steps_ as one step per frame, while until and press try again
 * before each frame up to a frame limit.
 */
#include "engine/app/script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>

#include "engine/app/app.h"
#include "engine/input/input.h"

namespace eng {
namespace {

// The longest a command may run: a day of game time, which keeps every frame count an int.
constexpr double kLongestCommand = 24 * 60 * 60;
// A drag's frames are laid out when it starts, one pointer step each.
constexpr double kLongestDrag = 60;

// A finite number; "inf" and "nan" are words here, not numbers.
bool isNumber(const std::string& s, double* out = nullptr) {
  // strtod converts nothing in an empty text yet leaves end at the terminator, so without this an
  // empty word would pass as 0.
  if (s.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // The whole word must be used, so 12px is refused, and 1e999, which overflows to infinity, is
  // refused too.
  if (*end != '\0' || !std::isfinite(v)) return false;
  if (out) *out = v;
  return true;
}

// Empty when `text` is a number of seconds from 0 to `longest`.
std::string checkSeconds(const std::string& text, const std::string& what, double longest) {
  double v;
  if (isNumber(text, &v) && v >= 0 && v <= longest) return {};
  return what + " needs a number of seconds from 0 to " + std::to_string(int(longest)) + ", not \"" + text + "\"";
}

bool isOperator(const std::string& s) {
  return s == "==" || s == "!=" || s == "<" || s == "<=" || s == ">" || s == ">=";
}

// The extra %c must find nothing: a full match gives exactly 6 conversions, and a time ending in
// 00Z gives 7. Days up to 31 pass in any month, so this checks the form, and App::setClock()
// decides when the command runs.
bool isClockText(const std::string& s) {
  int y, mo, d, h, mi, se;
  char tail;
  return std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &se, &tail) == 6 && mo >= 1 &&
         mo <= 12 && d >= 1 && d <= 31 && h >= 0 && h < 24 && mi >= 0 && mi < 60 && se >= 0 && se < 60;
}

// Rounds to the nearest frame: 0.1 s is 6 frames, 0.01 s is 1 and 0.005 s is none. A full day is
// 5184000.
int framesFor(double seconds) { return int(std::lround(seconds * 60.0)); }

// Splits a line into words; a word in double quotes may hold spaces.
std::vector<std::string> words(const std::string& line, bool& unterminated) {
  std::vector<std::string> out;
  std::size_t i = 0;
  unterminated = false;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= line.size()) break;
    // Starts a comment only at the beginning of a word, so a#b stays one word and a quoted # is
    // kept.
    if (line[i] == '#') break;
    std::string w;
    if (line[i] == '"') {
      const auto close = line.find('"', i + 1);
      if (close == std::string::npos) {
        unterminated = true;
        return out;
      }
      // The quotes stay on the word, and unquote() takes them off where a command wants the bare
      // value. There is no escape, so a quoted word cannot contain a quote. Text right after the
      // closing quote starts a new word.
      w = line.substr(i, close - i + 1);
      i = close + 1;
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) w += line[i++];
    }
    out.push_back(std::move(w));
  }
  return out;
}

std::string unquote(const std::string& s) {
  return s.size() >= 2 && s.front() == '"' && s.back() == '"' ? s.substr(1, s.size() - 2) : s;
}

// Checks one command's arguments; returns an empty text when they are fine.
std::string checkArguments(const std::string& name, const std::vector<std::string>& a) {
  // Must pass before any a[i] below is read, because it is what guarantees the index.
  auto count = [&](std::size_t lo, std::size_t hi, const char* usage) -> std::string {
    if (a.size() < lo || a.size() > hi) return std::string("usage: ") + usage;
    return {};
  };
  auto number = [&](std::size_t i, const char* what) -> std::string {
    if (!isNumber(a[i])) return std::string(what) + " must be a number, not \"" + a[i] + "\"";
    return {};
  };
  std::string e;
  if (name == "wait") {
    if (!(e = count(1, 1, "wait SECONDS")).empty()) return e;
    return checkSeconds(a[0], "wait", kLongestCommand);
  } else if (name == "frames") {
    if (!(e = count(1, 1, "frames N")).empty()) return e;
    const int most = framesFor(kLongestCommand);
    int n = -1;
    // from_chars takes no leading space or plus sign, and the end test refuses leftovers, so 12.5
    // fails after 12. n stays -1 unless a number was read.
    const auto [end, problem] = std::from_chars(a[0].data(), a[0].data() + a[0].size(), n);
    if (problem != std::errc() || end != a[0].data() + a[0].size() || n < 0 || n > most)
      return "frames needs a whole number from 0 to " + std::to_string(most) + ", not \"" + a[0] + "\"";
  } else if (name == "tap") {
    if (!(e = count(2, 2, "tap X Y")).empty()) return e;
    for (std::size_t i = 0; i < 2; ++i)
      if (!(e = number(i, "a coordinate")).empty()) return e;
  } else if (name == "drag") {
    if (!(e = count(5, 5, "drag X1 Y1 X2 Y2 SECONDS")).empty()) return e;
    for (std::size_t i = 0; i < 4; ++i)
      if (!(e = number(i, "every argument of drag")).empty()) return e;
    return checkSeconds(a[4], "a drag", kLongestDrag);
  } else if (name == "swipe") {
    if (!(e = count(1, 1, "swipe left|right|up|down")).empty()) return e;
    if (a[0] != "left" && a[0] != "right" && a[0] != "up" && a[0] != "down")
      return "swipe goes left, right, up or down, not \"" + a[0] + "\"";
  } else if (name == "doubletap" || name == "back" || name == "losefocus") {
    if (!(e = count(0, 0, name.c_str())).empty()) return e;
  } else if (name == "press") {
    if (!(e = count(1, 2, "press HANDLER [SECONDS]")).empty()) return e;
    if (a.size() == 2) return checkSeconds(a[1], "the wait of press", kLongestCommand);
  } else if (name == "type") {
    if (!(e = count(2, 2, "type NAME TEXT")).empty()) return e;
  } else if (name == "until" || name == "expect") {
    if (!(e = count(3, name == "until" ? 4 : 3, name == "until" ? "until PATH OP VALUE [SECONDS]" : "expect PATH OP VALUE"))
             .empty())
      return e;
    // compareJson() relies on this: it takes an operator it does not match as >=.
    if (!isOperator(a[1])) return "the comparison must be one of == != < <= > >=, not \"" + a[1] + "\"";
    if (a.size() == 4) return checkSeconds(a[3], "the time limit of until", kLongestCommand);
  } else if (name == "set") {
    if (!(e = count(2, 2, "set SECTION.FIELD VALUE")).empty()) return e;
    if (a[0].find('.') == std::string::npos) return "set needs SECTION.FIELD, such as Modules.coinPlayer";
  } else if (name == "call") {
    if (!(e = count(1, 2, "call obj:PATH:Class.Method|SECTION.OPERATION [VALUE]")).empty()) return e;
  } else if (name == "clock") {
    if (!(e = count(1, 1, "clock YYYY-MM-DDTHH:MM:SS")).empty()) return e;
    if (!isClockText(a[0])) return "clock needs YYYY-MM-DDTHH:MM:SS, not \"" + a[0] + "\"";
  } else if (name == "dump" || name == "screenshot") {
    if (!(e = count(1, 1, name == "dump" ? "dump FILE" : "screenshot FILE")).empty()) return e;
  } else {
    return "unknown command \"" + name + "\"";
  }
  return {};
}

// The return value says whether the two can be compared at all; holds has the answer and is set
// only then.
bool compareJson(const Json& found, const std::string& op, const std::string& expectedText, bool& holds,
                 std::string& error) {
  const std::string expected = unquote(expectedText);
  if (found.is_number()) {
    double want;
    if (!isNumber(expected, &want)) {
      error = "a number is compared with \"" + expected + "\"";
      return false;
    }
    const double have = found.get<double>();
    // Numbers within 0.001 count as equal for every operator: 1.0005 against 1 satisfies ==, <=
    // and >= but neither < nor >.
    const bool eq = std::abs(have - want) <= 0.001;
    if (op == "==") holds = eq;
    else if (op == "!=") holds = !eq;
    else if (op == "<") holds = have < want && !eq;
    else if (op == "<=") holds = have < want || eq;
    else if (op == ">") holds = have > want && !eq;
    else holds = have > want || eq;
    return true;
  }
  // With ordering operators refused here, order is read only for texts and can stay 0 for the
  // other kinds.
  if (op != "==" && op != "!=" && !found.is_string()) {
    error = "only == and != compare values that are not numbers or texts";
    return false;
  }
  bool eq;
  int order = 0;
  if (found.is_string()) {
    const std::string& have = found.get_ref<const std::string&>();
    eq = have == expected;
    order = have.compare(expected);
  } else if (found.is_boolean()) {
    eq = (expected == "true") == found.get<bool>() && (expected == "true" || expected == "false");
  } else if (found.is_null()) {
    eq = expected == "null";
  } else {
    // Arrays and objects are compared as parsed JSON, so spacing does not matter. With exceptions
    // turned off, text that is not JSON gives a discarded value, which counts as unequal.
    const Json parsed = Json::parse(expected, nullptr, false);
    eq = !parsed.is_discarded() && parsed == found;
  }
  if (op == "==") holds = eq;
  else if (op == "!=") holds = !eq;
  else if (op == "<") holds = order < 0;
  else if (op == "<=") holds = order <= 0;
  else if (op == ">") holds = order > 0;
  else holds = order >= 0;
  return true;
}

}  // namespace

std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, std::string& error) {
  std::vector<ScriptCommand> commands;
  std::size_t start = 0;
  int line = 0;
  // The last line may lack a newline, so start is then set past the size to end the loop. Text
  // ending in a newline gives one more empty line, which is skipped.
  while (start <= text.size()) {
    const auto end = text.find('\n', start);
    std::string raw = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    ++line;
    start = end == std::string::npos ? text.size() + 1 : end + 1;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    bool unterminated = false;
    std::vector<std::string> w = words(raw, unterminated);
    if (unterminated) {
      error = "line " + std::to_string(line) + ": a quoted value has no closing quote";
      return std::nullopt;
    }
    if (w.empty()) continue;
    ScriptCommand c;
    c.line = line;
    c.name = w[0];
    c.args.assign(w.begin() + 1, w.end());
    c.text = raw;
    if (std::string problem = checkArguments(c.name, c.args); !problem.empty()) {
      error = "line " + std::to_string(line) + ": " + problem;
      return std::nullopt;
    }
    commands.push_back(std::move(c));
  }
  return commands;
}

ScriptRunner::ScriptRunner(App& app, std::string fileName, std::vector<ScriptCommand> commands)
    : app_(app), file_(std::move(fileName)), commands_(std::move(commands)) {}

bool ScriptRunner::fail(const ScriptCommand& c, const std::string& reason) {
  failure_ = file_ + ":" + std::to_string(c.line) + ": " + c.text + ": " + reason;
  return false;
}

// False means the value could not be looked up or compared, with the failure recorded; an answer
// of no comes back as true with holds false, so until can go on trying.
bool ScriptRunner::comparison(const ScriptCommand& c, bool& holds, std::string& found) {
  std::string error;
  const std::optional<Json> value = app_.dump().lookup(app_.world(), c.args[0], error);
  if (!value) return fail(c, error);
  found = value->dump();
  if (!compareJson(*value, c.args[1], c.args[2], holds, error)) return fail(c, error + " (found " + found + ")");
  return true;
}

// Instant commands run here and return true with inProgress_ false; commands that take frames
// set up their frames and return true with inProgress_ set.
bool ScriptRunner::startCommand(const ScriptCommand& c) {
  const auto& a = c.args;
  const float w = float(app_.options().width), h = float(app_.options().height);
  // Leftovers of the last command must go, because an empty steps_ is how next() tells waiting
  // from pointer input.
  steps_.clear();
  frame_ = 0;
  totalFrames_ = 0;
  auto f = [](const std::string& s) { return std::strtof(s.c_str(), nullptr); };
  auto drag = [&](float x1, float y1, float x2, float y2, double seconds) {
    // n intervals make n + 1 steps. A swipe of 0.1 s has n = 6: down, five moves at 1/6 to 5/6 of
    // the way, then up, 7 frames in all. With 0 s it is down and, a frame later, up.
    const int n = std::max(1, framesFor(seconds));
    steps_.push_back({PointerStep::down, x1, y1});
    for (int i = 1; i < n; ++i) {
      const float t = float(i) / float(n);
      steps_.push_back({PointerStep::move, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t});
    }
    steps_.push_back({PointerStep::up, x2, y2});
  };

  if (c.name == "wait" || c.name == "frames") {
    // The text was checked when parsed, so the conversions cannot meet a bad number. Zero is
    // allowed and passes without running a frame.
    totalFrames_ = c.name == "wait" ? framesFor(std::strtod(a[0].c_str(), nullptr)) : std::atoi(a[0].c_str());
  } else if (c.name == "tap") {
    steps_ = {{PointerStep::down, f(a[0]), f(a[1])}, {PointerStep::up, f(a[0]), f(a[1])}};
  } else if (c.name == "drag") {
    drag(f(a[0]), f(a[1]), f(a[2]), f(a[3]), std::strtod(a[4].c_str(), nullptr));
  } else if (c.name == "swipe") {
    // Swipes start at the centre and cover a third of the window: at 480 wide, left goes from x
    // 240 to 80. Up adds to y.
    const float cx = w / 2, cy = h / 2;
    if (a[0] == "left") drag(cx, cy, cx - w / 3, cy, 0.1);
    if (a[0] == "right") drag(cx, cy, cx + w / 3, cy, 0.1);
    if (a[0] == "up") drag(cx, cy, cx, cy + h / 3, 0.1);
    if (a[0] == "down") drag(cx, cy, cx, cy - h / 3, 0.1);
  } else if (c.name == "doubletap") {
    const float cx = w / 2, cy = h / 2;
    steps_ = {{PointerStep::down, cx, cy}, {PointerStep::up, cx, cy}};
    // Four empty steps put the second press six frames, 0.1 s of game time, after the first.
    for (int i = 0; i < 4; ++i) steps_.push_back({});
    steps_.push_back({PointerStep::down, cx, cy});
    steps_.push_back({PointerStep::up, cx, cy});
  } else if (c.name == "back") {
    steps_ = {{PointerStep::back}};
  } else if (c.name == "losefocus") {
    steps_ = {{PointerStep::focusLost}};
  } else if (c.name == "press") {
    // 0 still allows one try, since next() presses before it looks at the limit.
    totalFrames_ = a.size() == 2 ? framesFor(std::strtod(a[1].c_str(), nullptr)) : 0;
  } else if (c.name == "until") {
    totalFrames_ = framesFor(a.size() == 4 ? std::strtod(a[3].c_str(), nullptr) : 60.0);
  } else if (c.name == "expect") {
    bool holds = false;
    std::string found;
    if (!comparison(c, holds, found)) return false;
    if (!holds) return fail(c, "found " + found);
    return true;
  } else if (c.name == "set") {
    std::string error;
    if (!app_.dump().set(a[0], unquote(a[1]), error)) return fail(c, error);
    return true;
  } else if (c.name == "call") {
    std::string error;
    if (!app_.dump().call(app_.world(), a[0], a.size() == 2 ? unquote(a[1]) : std::string(), error))
      return fail(c, error);
    return true;
  } else if (c.name == "type") {
    if (!app_.scriptHooks().type) return fail(c, "typing needs the interface widgets, which this build does not have");
    if (!app_.scriptHooks().type(a[0], unquote(a[1]))) return fail(c, "no shown text input is named " + a[0]);
    return true;
  } else if (c.name == "clock") {
    std::string error;
    if (!app_.setClock(a[0], error)) return fail(c, error);
    return true;
  } else if (c.name == "dump") {
    std::ofstream out(a[0]);
    out << app_.dump().full(app_.world()).dump(2) << "\n";
    // A stream that failed to open ignores writes and stays failed, so the one test after writing
    // covers that as well.
    if (!out) return fail(c, "cannot write " + a[0]);
    return true;
  } else if (c.name == "screenshot") {
    if (!app_.scriptHooks().screenshot) return fail(c, "screenshots need a drawing host: run with --offscreen");
    std::string error;
    if (!app_.scriptHooks().screenshot(a[0], error)) return fail(c, error);
    return true;
  }
  // Pointer commands last as long as their steps, which keeps frame_ a valid index in next().
  if (!steps_.empty()) totalFrames_ = int(steps_.size());
  inProgress_ = true;
  return true;
}

ScriptRunner::Step ScriptRunner::next() {
  while (current_ < commands_.size()) {
    const ScriptCommand& c = commands_[current_];
    if (!inProgress_) {
      if (!startCommand(c)) return Step::failed;
      // On success with inProgress_ still false the command was instant, and the next one starts
      // before the same frame.
      if (!inProgress_) {
        ++current_;
        continue;
      }
    }
    // Checked before each frame and once more after the last one allowed: a limit of 1 s means 60
    // frames and up to 61 checks. If it holds at once, no frame is run.
    if (c.name == "until") {
      bool holds = false;
      std::string found;
      if (!comparison(c, holds, found)) return Step::failed;
      if (holds) {
        inProgress_ = false;
        ++current_;
        continue;
      }
      if (frame_ >= totalFrames_) {
        fail(c, "still not true after " + std::to_string(totalFrames_ / 60.0) + " s; found " + found);
        return Step::failed;
      }
      ++frame_;
      return Step::runFrame;
    }
    if (c.name == "press") {
      if (!app_.scriptHooks().press) {
        fail(c, "pressing buttons needs the interface widgets, which this build does not have");
        return Step::failed;
      }
      // A button that was pressed costs no frame, so an expect on the next line looks at the game
      // before another frame has run.
      if (app_.scriptHooks().press(c.args[0])) {
        inProgress_ = false;
        ++current_;
        continue;
      }
      if (frame_ >= totalFrames_) {
        fail(c, "no shown, interactable button is bound to " + c.args[0]);
        return Step::failed;
      }
      ++frame_;
      return Step::runFrame;
    }
    // frame_ counts the frames already granted, so wait 0.05 grants 3 and moves on at the fourth
    // call.
    if (frame_ >= totalFrames_) {
      inProgress_ = false;
      ++current_;
      continue;
    }
    if (!steps_.empty()) {
      const PointerStep& s = steps_[std::size_t(frame_)];
      // Events go in before App::run() calls runFrame(), which clears them near its end, so each
      // step is seen by one frame.
      Input& in = input();
      switch (s.kind) {
        case PointerStep::down: in.pointerDown({s.x, s.y}); break;
        case PointerStep::move: in.pointerMove({s.x, s.y}); break;
        case PointerStep::up: in.pointerUp({s.x, s.y}); break;
        case PointerStep::back: in.keyDown(Key::back); break;
        case PointerStep::focusLost: app_.loseFocus(); break;
        case PointerStep::none: break;
      }
    }
    ++frame_;
    return Step::runFrame;
  }
  return Step::finished;
}

}  // namespace eng
