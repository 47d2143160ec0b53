/*
 * Turns the command line into an Options value and writes the matching help text. Settings are
 * layered: built-in defaults come first, then the environment, then the arguments from left to
 * right, so the last one given wins. The first bad argument ends parsing with a message in error
 * and no options at all. The game's own switches are matched by name after the engine's and passed
 * on as a plain list.
 */
#include "engine/app/options.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace eng {

// A variable that is set but empty counts as unset. With neither variable usable the result is
// relative to the working directory.
std::filesystem::path defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "velloran";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "velloran";
  return std::filesystem::path(".velloran");
}

std::string usageText(const std::string& program, const std::vector<GameFlag>& gameFlags) {
  std::string game;
  for (const auto& f : gameFlags) {
    std::string name = "  " + f.name;
    // Pads the name to column 24, or by one space when it is longer: a 7-character name grows to
    // 24, a 30-character one to 31.
    name.resize(std::max<std::size_t>(name.size() + 1, 24), ' ');
    game += name + f.help + "\n";
  }
  return "Usage: " + program +
         " [options]\n"
         "\n"
         "  --headless            no window, no drawing, silent sound; for scripts and tests\n"
         "  --offscreen           draw into an offscreen target (for screenshots under Xvfb)\n"
         "  --data-dir DIR        where the profile, device id and log live (default $XDG_DATA_HOME/velloran)\n"
         "  --content-dir DIR     the authored content folder\n"
         "  --seed N              seed of the random source (default 1)\n"
         "  --script FILE         run a script of commands, then exit (0 when it ends, else non-zero)\n"
         "  --size WxH            window size in pixels (default 480x800)\n"
         "  --lang CODE           system language to report, e.g. ru_RU or vi\n"
         "  --clock YYYY-MM-DDTHH:MM:SS  local date and time at start; it then runs on with the frames\n"
         "  --scene NAME          start in this scene instead of the loading scene\n"
         "  --help                this text\n" +
         game;
}

std::optional<Options> parseOptions(int argc, const char* const* argv, const std::filesystem::path& defaultContent,
                                    const std::vector<GameFlag>& gameFlags, std::string& error) {
  Options o;
  o.dataDir = defaultDataDir();
  o.contentDir = defaultContent;
  // Read before the arguments, so that --content-dir still overrides it.
  if (const char* env = std::getenv("VELLORAN_CONTENT_DIR"); env && *env) o.contentDir = env;

  std::vector<std::string_view> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    // Takes the next argument as the value by advancing i, which keeps the loop from reading it as
    // an option. Its look is not checked, so "--lang --help" sets the language to "--help".
    auto value = [&](std::string_view name) -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        error = std::string(name) + " needs a value";
        return std::nullopt;
      }
      return std::string(args[++i]);
    };
    if (a == "--headless") {
      o.host = HostKind::headless;
    } else if (a == "--offscreen") {
      o.host = HostKind::offscreen;
    } else if (a == "--help" || a == "-h") {
      // Only sets a flag; parsing goes on, so a bad argument after it still fails.
      o.help = true;
    } else if (a == "--data-dir") {
      auto v = value(a);
      if (!v) return std::nullopt;
      o.dataDir = *v;
    } else if (a == "--content-dir") {
      auto v = value(a);
      if (!v) return std::nullopt;
      o.contentDir = *v;
    } else if (a == "--script") {
      auto v = value(a);
      if (!v) return std::nullopt;
      o.script = *v;
    } else if (a == "--seed") {
      auto v = value(a);
      if (!v) return std::nullopt;
      char* end = nullptr;
      const unsigned long long n = std::strtoull(v->c_str(), &end, 10);
      // For "12x" end stops at the x. An empty value has its end at the terminator straight away,
      // so it needs its own test.
      if (v->empty() || *end != '\0') {
        error = "--seed expects a whole number, not \"" + *v + "\"";
        return std::nullopt;
      }
      o.seed = n;
    } else if (a == "--size") {
      auto v = value(a);
      if (!v) return std::nullopt;
      int w = 0, h = 0;
      char x = 0;
      // "480x800" fills all three fields; "480x" fills two and is refused, as is a side below 16.
      if (std::sscanf(v->c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 16 || h < 16) {
        error = "--size expects WIDTHxHEIGHT such as 480x800, not \"" + *v + "\"";
        return std::nullopt;
      }
      o.width = w;
      o.height = h;
    } else if (a == "--lang") {
      auto v = value(a);
      if (!v) return std::nullopt;
      o.language = *v;
    } else if (a == "--clock") {
      auto v = value(a);
      if (!v) return std::nullopt;
      o.clock = *v;
    } else if (a == "--scene") {
      auto v = value(a);
      if (!v) return std::nullopt;
      o.scene = *v;
    } else if (std::any_of(gameFlags.begin(), gameFlags.end(), [&](const GameFlag& f) { return f.name == a; })) {
      o.gameFlags.emplace_back(a);
    } else {
      error = "unexpected argument \"" + std::string(a) + "\" (see --help)";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace eng
