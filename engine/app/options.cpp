/*
 * Turns the command line and a few environment variables into an Options value. parseOptions
 * starts from defaults, lets the environment change them, then reads the arguments from left to
 * right. Arguments that are not built in are looked up in the game's own list, whose entries
 * usageText also appends to the help. The first bad argument ends the parse with a message, and no
 * partial result is returned.
 */
#include "engine/app/options.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace eng {

std::filesystem::path defaultDataDir() {
  // A variable that is set but empty counts as unset here and below; with neither in place the
  // folder is relative to the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "velloran";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "velloran";
  return std::filesystem::path(".velloran");
}

bool Options::hasGameFlag(std::string_view name) const {
  return std::find(gameFlags.begin(), gameFlags.end(), name) != gameFlags.end();
}

std::optional<std::string> Options::gameValue(std::string_view name) const {
  for (const auto& [key, value] : gameValues)
    if (key == name) return value;
  return std::nullopt;
}

namespace {

// A whole decimal number from first to last character, within [low, high]; nothing else.
template <typename Number>
std::optional<Number> strictNumber(const std::string& text, Number low, Number high) {
  // The largest 64-bit value, 18446744073709551615, has 20 digits, so longer text is refused, even
  // when the extra digits are leading zeros.
  if (text.empty() || text.size() > 20) return std::nullopt;
  unsigned long long n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const unsigned digit = unsigned(c - '0');
    // Tests for overflow before it can happen. With n at 1844674407370955161, a final 5 gives a
    // limit equal to n and passes; a final 6 lowers the limit by one and is refused.
    if (n > (~0ULL - digit) / 10) return std::nullopt;
    n = n * 10 + digit;
  }
  // The bounds are compared as unsigned, so low must not be negative.
  if (n < static_cast<unsigned long long>(low) || n > static_cast<unsigned long long>(high)) return std::nullopt;
  return static_cast<Number>(n);
}

// WIDTHxHEIGHT, each side a whole number of pixels the window and its targets can have.
bool parseSize(const std::string& text, int& width, int& height) {
  // Splits at the first x: 480x800 gives 480 and 800. A second x stays in the right half, where
  // strictNumber refuses it, as it does an empty half.
  const auto x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  constexpr int kLargest = 16384;
  const auto w = strictNumber<int>(text.substr(0, x), 16, kLargest);
  const auto h = strictNumber<int>(text.substr(x + 1), 16, kLargest);
  if (!w || !h) return false;
  width = *w;
  height = *h;
  return true;
}

}  // namespace

std::string usageText(const std::string& program, const std::vector<GameFlag>& gameFlags) {
  std::string game;
  for (const auto& f : gameFlags) {
    std::string name = "  " + f.name + (f.value.empty() ? "" : " " + f.value);
    // Pads the name to the 24 columns of the built-in help; a name of 24 or more characters still
    // gets one space, so one of 30 becomes 31.
    name.resize(std::max<std::size_t>(name.size() + 1, 24), ' ');
    game += name + f.help + "\n";
  }
  return "Usage: " + program +
         " [options]\n"
         "\n"
         "  --headless            no window, no drawing, silent sound; for scripts and tests\n"
         "  --offscreen           draw into an offscreen target (for screenshots under Xvfb)\n"
         "  --paced               frames follow the wall clock at 60 a second on any host (a scripted\n"
         "                        frame is still 1/60 s of game time), so two games advance together\n"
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
  o.guestIfDataDirInUse = true;
  o.contentDir = defaultContent;
  // Beats the caller's default, and --content-dir beats it in turn because the arguments are read
  // afterwards.
  if (const char* env = std::getenv("VELLORAN_CONTENT_DIR"); env && *env) o.contentDir = env;

  std::vector<std::string_view> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    auto value = [&](std::string_view name) -> std::optional<std::string> {
      // Moving i past the value keeps the loop from reading it as an option. Any next word is
      // taken, so --scene --paced names a scene --paced.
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
    } else if (a == "--paced") {
      o.paced = true;
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on, so a bad argument elsewhere still fails the parse and --help is not
      // answered.
      o.help = true;
    } else if (a == "--data-dir") {
      auto v = value(a);
      if (!v) return std::nullopt;
      o.dataDir = *v;
      o.guestIfDataDirInUse = false;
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
      const auto n = strictNumber<std::uint64_t>(*v, 0, ~std::uint64_t{0});
      if (!n) {
        error = "--seed expects a whole number from 0 to 18446744073709551615, not \"" + *v + "\"";
        return std::nullopt;
      }
      o.seed = *n;
    } else if (a == "--size") {
      auto v = value(a);
      if (!v) return std::nullopt;
      if (!parseSize(*v, o.width, o.height)) {
        error = "--size expects WIDTHxHEIGHT such as 480x800, each from 16 to 16384, not \"" + *v + "\"";
        return std::nullopt;
      }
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
    } else if (auto flag = std::find_if(gameFlags.begin(), gameFlags.end(), [&](const GameFlag& f) { return f.name == a; });
               flag != gameFlags.end()) {
      // Built-in names are matched first, so a game flag with the same name would not get here. A
      // repeated switch just adds a second entry, which leaves the answer of hasGameFlag()
      // unchanged.
      if (flag->value.empty()) {
        o.gameFlags.emplace_back(a);
        continue;
      }
      auto v = value(a);
      if (!v) return std::nullopt;
      // Repeats are refused for game options, while a repeated built-in option keeps its last
      // value.
      if (o.gameValue(a)) {
        error = std::string(a) + " is given twice";
        return std::nullopt;
      }
      o.gameValues.emplace_back(std::string(a), *v);
    } else {
      error = "unexpected argument \"" + std::string(a) + "\" (see --help)";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace eng
