/*
 * Keeps the device settings and everything asked of the device in one process-wide State, which
 * the static Device functions read and write. Device::configure replaces that State whole, then
 * loads or makes the installation's id and logs the resulting locale, clock and screen. The locale
 * text is looked up at each request and mapped to a SystemLanguage through the tables below, while
 * the time is either the system's or a base time moved forward by advanceClock. Location, quit and
 * sleep calls do no more than change State and log; openUrl can also hand the address to the
 * follower or launch xdg-open.
 */
#include "engine/device/device.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <random>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/device/browser_follow.h"
#include "engine/device/launch.h"
#include "engine/prefs/safe_file.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

// Indexed by the numeric value of SystemLanguage, so the order must match the enumeration exactly.
// The array size rejects a surplus name at compile time, but a missing one would only leave an
// empty name at the end.
constexpr std::array<std::string_view, systemLanguageCount> languageNames = {
    "Afrikaans", "Arabic",     "Basque",     "Belarusian",        "Bulgarian",          "Catalan",
    "Chinese",   "Czech",      "Danish",     "Dutch",             "English",            "Estonian",
    "Faroese",   "Finnish",    "French",     "German",            "Greek",              "Hebrew",
    "Hungarian", "Icelandic",  "Indonesian", "Italian",           "Japanese",           "Korean",
    "Latvian",   "Lithuanian", "Norwegian",  "Polish",            "Portuguese",         "Romanian",
    "Russian",   "SerboCroatian", "Slovak",  "Slovenian",         "Spanish",            "Swedish",
    "Thai",      "Turkish",    "Ukrainian",  "Vietnamese",        "ChineseSimplified",  "ChineseTraditional",
    "Unknown",
};

// The code must be in lower case, because languageFromLocale lowers its input and then compares
// for exact equality.
struct LanguageCode {
  std::string_view code;
  SystemLanguage language;
};

// ISO 639-1 codes, their ISO 639-2 forms, and the old codes some systems still report (iw, in, mo).
constexpr LanguageCode languageCodes[] = {
    {"af", SystemLanguage::Afrikaans},  {"afr", SystemLanguage::Afrikaans},
    {"ar", SystemLanguage::Arabic},     {"ara", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},     {"eus", SystemLanguage::Basque},    {"baq", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bel", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},  {"bul", SystemLanguage::Bulgarian},
    {"ca", SystemLanguage::Catalan},    {"cat", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},    {"zho", SystemLanguage::Chinese},   {"chi", SystemLanguage::Chinese},
    {"cs", SystemLanguage::Czech},      {"ces", SystemLanguage::Czech},     {"cze", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},     {"dan", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},      {"nld", SystemLanguage::Dutch},     {"dut", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},    {"eng", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},   {"est", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},    {"fao", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},    {"fin", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},     {"fra", SystemLanguage::French},    {"fre", SystemLanguage::French},
    {"de", SystemLanguage::German},     {"deu", SystemLanguage::German},    {"ger", SystemLanguage::German},
    {"el", SystemLanguage::Greek},      {"ell", SystemLanguage::Greek},     {"gre", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},     {"heb", SystemLanguage::Hebrew},    {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},  {"hun", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},  {"isl", SystemLanguage::Icelandic}, {"ice", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian}, {"ind", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},    {"ita", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},   {"jpn", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},     {"kor", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},    {"lav", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"lit", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},  {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
    {"nor", SystemLanguage::Norwegian}, {"nob", SystemLanguage::Norwegian}, {"nno", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},     {"pol", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese}, {"por", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},   {"ron", SystemLanguage::Romanian},  {"rum", SystemLanguage::Romanian},
    {"mo", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},    {"rus", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"hbs", SystemLanguage::SerboCroatian}, {"srp", SystemLanguage::SerboCroatian},
    {"hrv", SystemLanguage::SerboCroatian}, {"bos", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},     {"slk", SystemLanguage::Slovak},    {"slo", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},  {"slv", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},    {"spa", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},    {"swe", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},       {"tha", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},    {"tur", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},  {"ukr", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese}, {"vie", SystemLanguage::Vietnamese},
};

// Changes ASCII letters only, so the result does not depend on the process's C locale; other
// bytes, including those of UTF-8 text, pass through unchanged.
std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

// Empty text gives false, which lets languageFromLocale reject a locale such as "_US", whose first
// part is empty, with the same test.
bool isAlpha(std::string_view text) {
  for (char c : text)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  return !text.empty();
}

// --- process-wide state ---------------------------------------------------------------------

struct State {
  DeviceConfig config;
  // Empty means not made yet; uniqueId then loads or makes it.
  std::string id;
  // The clock: base + advanced when overridden.
  bool clockOverridden = false;
  LocalDateTime clockBase;
  // Kept as a running sum instead of being folded into clockBase each frame, because plusSeconds
  // rounds to the millisecond. Sixty frames of 1/60 s, each rounded to 17 ms, would add up to 1020
  // ms instead of 1000.
  double clockAdvanced = 0.0;
  int screenWidth = 480, screenHeight = 800;
  bool locationEnabled = false;
  LocationStatus locationStatus = LocationStatus::stopped;
  // This flag and fakeFailure outlast stopLocation and startLocation; only the fresh State made by
  // configure clears them.
  bool fakeFix = false;
  bool fakeFailure = false;
  double latitude = 0.0, longitude = 0.0;
  std::string lastUrl;
  bool quitRequested = false;
  bool neverSleep = false;
};

// The State is built at first use, so a call made during another file's static initialization
// still finds it constructed.
State& state() {
  static State s;
  return s;
}

// Four 32-bit draws, each padded to eight hex digits, give the 32 characters isIdText demands. A
// draw of 0x1f becomes "0000001f"; without the padding the id would be too short and rejected at
// the next start.
std::string makeId() {
  std::random_device device;
  std::string id;
  for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", std::uint32_t(device()));
  return id;
}

// Accepts just the form makeId produces, so upper-case digits or another length count as a garbled
// file.
bool isIdText(std::string_view text) {
  if (text.size() != 32) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Reads <dataDir>/device-id, or makes (and keeps) a new id, logging a loss.
std::string loadOrMakeId(const fs::path& dataDir) {
  // Without a folder the id lives only in State, so each configure makes a different one.
  if (dataDir.empty()) {
    std::string id = makeId();
    log::warning("device: no data folder; made a device id that will not be kept");
    return id;
  }
  const fs::path file = dataDir / "device-id";
  safeFile::removeStaleTemps(file);
  std::error_code ec;
  // symlink_status looks at the entry itself, so a link whose target is gone still counts as
  // present and is not mistaken for a first start.
  const bool present = fs::exists(fs::symlink_status(file, ec));
  std::string lost;  // why an expected id was lost
  if (present) {
    std::string text, error;
    if (!safeFile::readWhole(file, text, error)) {
      lost = "cannot read it: " + error;
    } else {
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
      // The line break added by the save below has been trimmed by now, along with trailing spaces
      // and carriage returns. Leading blanks are kept and make the text invalid.
      if (isIdText(text)) return text;
      lost = text.empty() ? std::string("it is empty") : std::string("it does not hold a device id");
    }
  } else if (fs::exists(dataDir / "prefs.json", ec)) {
    // A profile without an id file means that an earlier id existed. With neither file, lost stays
    // empty and the start is logged as a new installation, without a warning.
    lost = "it is missing although a saved profile exists";
  }

  std::string id = makeId();
  if (!lost.empty()) {
    std::string aside;
    // This must come before the new id is written to the same path, or the old contents would be
    // replaced. A failed move only changes the warning; the new id is still written.
    if (present) {
      std::string moveError;
      if (auto moved = safeFile::moveAside(file, moveError))
        aside = fmt::format(" (kept it as {})", moved->string());
      else
        aside = fmt::format(" (could not keep it aside: {})", moveError);
    }
    log::warning(
        "device: the device id file {} was lost: {}{}; made a new device id. The saved profile's guard "
        "copies are keyed by the device id, so its scrambled values will read as empty and the game starts "
        "from defaults",
        file.string(), lost, aside);
  } else {
    // The id keys the profile's guard copies, so it never goes to the log.
    log::info("device: made the device id for this installation");
  }
  // A failed save does not stop the start: the id is returned all the same and serves this run.
  std::string error;
  if (!safeFile::writeAtomically(file, id + "\n", true, error))
    log::error("device: could not save the device id to {} ({}); it will change at the next start", file.string(),
               error);
  return id;
}

// Splits one reading of the system clock into whole seconds, which localtime_r turns into local
// calendar fields, and the milliseconds left over.
LocalDateTime systemNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const int ms = int(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm counts years from 1900 and months from 0, so 124 and 0 mean January 2024. A leap second
  // (60) is held at 59 and a negative remainder, possible before 1970, at 0, to stay within the
  // ranges of LocalDateTime.
  LocalDateTime t{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                  local.tm_sec > 59 ? 59 : local.tm_sec, ms < 0 ? 0 : ms};
  return t;
}

}  // namespace

// --- language ---------------------------------------------------------------------------------

std::string_view systemLanguageName(SystemLanguage language) {
  // The check covers values cast from integers: -1 or 43 would otherwise index outside the table.
  int i = int(language);
  if (i < 0 || i >= systemLanguageCount) return "Unknown";
  return languageNames[std::size_t(i)];
}

// The text "unknown" yields the enumerator Unknown, which callers can tell apart from the empty
// result for an unmatched name.
std::optional<SystemLanguage> systemLanguageFromName(std::string_view name) {
  const std::string wanted = lower(name);
  for (int i = 0; i < systemLanguageCount; ++i)
    if (lower(languageNames[std::size_t(i)]) == wanted) return SystemLanguage(i);
  return std::nullopt;
}

SystemLanguage languageFromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier], also with '-' and script subtags (zh-Hant-TW).
  std::string_view rest = locale;
  // Modifier and codeset go before the split, so "sr_RS.UTF-8@latin" becomes "sr_RS" and the
  // hyphen inside "UTF-8" does not count as a separator.
  if (auto at = rest.find('@'); at != std::string_view::npos) rest = rest.substr(0, at);
  if (auto dot = rest.find('.'); dot != std::string_view::npos) rest = rest.substr(0, dot);
  // Matched with case, before the table search, since neither is a language code. A lower-case "c"
  // falls through to Unknown.
  if (rest == "C" || rest == "POSIX") return SystemLanguage::English;

  std::string_view parts[4];
  int count = 0;
  // Splits off at most four parts and ignores the remainder. "zh-Hant-TW" gives zh, Hant and TW;
  // text without a separator becomes a single part.
  while (!rest.empty() && count < 4) {
    auto sep = rest.find_first_of("_-");
    parts[count++] = rest.substr(0, sep);
    rest = sep == std::string_view::npos ? std::string_view() : rest.substr(sep + 1);
  }
  if (count == 0 || !isAlpha(parts[0])) return SystemLanguage::Unknown;

  const std::string language = lower(parts[0]);
  // The table's codes have two or three letters, so a longer word can only be an enumeration name,
  // and it must stand alone: "Czech" matches, "Czech_CZ" is Unknown.
  if (language.size() > 3) {
    auto byName = count == 1 ? systemLanguageFromName(parts[0]) : std::nullopt;
    return byName.value_or(SystemLanguage::Unknown);
  }
  for (const auto& entry : languageCodes) {
    if (entry.code != language) continue;
    if (entry.language != SystemLanguage::Chinese) return entry.language;
    // The first deciding part wins, so "zh_Hans_HK" is settled as ChineseSimplified by its script
    // before the territory is looked at. "mo" is a territory here, whereas as the first part it
    // selects Romanian.
    for (int i = 1; i < count; ++i) {
      const std::string sub = lower(parts[i]);
      if (sub == "hans" || sub == "cn" || sub == "sg" || sub == "chs") return SystemLanguage::ChineseSimplified;
      if (sub == "hant" || sub == "tw" || sub == "hk" || sub == "mo" || sub == "cht")
        return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::Chinese;
  }
  return SystemLanguage::Unknown;
}

std::string_view locationStatusName(LocationStatus status) {
  switch (status) {
    case LocationStatus::stopped: return "stopped";
    case LocationStatus::initializing: return "initializing";
    case LocationStatus::running: return "running";
    case LocationStatus::failed: return "failed";
  }
  return "?";
}

// --- configuration ----------------------------------------------------------------------------

void Device::configure(const DeviceConfig& config) {
  State& s = state();
  // Starting from defaults drops the earlier address, quit request, fake fix and clock advance.
  // The argument must not be the reference returned by config(), because this line resets that
  // object before it is copied.
  s = State{};
  s.config = config;
  s.screenWidth = config.screenWidth;
  s.screenHeight = config.screenHeight;
  if (config.clockOverride) {
    s.clockOverridden = true;
    s.clockBase = *config.clockOverride;
  }
  s.id = loadOrMakeId(config.dataDir);
  // localeName and now read State, so this line has to follow the assignments above.
  log::info("device: locale {} ({}), clock {}, screen {}x{}", localeName(),
            systemLanguageName(systemLanguage()),
            s.clockOverridden ? s.clockBase.toString() + " (set)" : now().toString() + " (system)", s.screenWidth,
            s.screenHeight);
}

// Gives the live settings, not a copy: a held reference shows new values after the next configure.
// setClock and setScreenSize leave them unchanged.
const DeviceConfig& Device::config() { return state().config; }

const std::string& Device::uniqueId() {
  State& s = state();
  // Before configure the data folder is empty, so an id made here is not saved and configure
  // replaces it.
  if (s.id.empty()) s.id = loadOrMakeId(s.config.dataDir);
  return s.id;
}

fs::path Device::uniqueIdFile() {
  const auto& dir = state().config.dataDir;
  return dir.empty() ? fs::path() : dir / "device-id";
}

// --- language ---------------------------------------------------------------------------------

std::string Device::localeName() {
  // Nothing is cached, so a changed environment variable shows at the next call. The text is
  // returned raw, with any codeset or modifier; languageFromLocale interprets it.
  const State& s = state();
  if (!s.config.languageOverride.empty()) return s.config.languageOverride;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return "C";
}

SystemLanguage Device::systemLanguage() { return languageFromLocale(localeName()); }

// --- clock ------------------------------------------------------------------------------------

LocalDateTime Device::now() {
  const State& s = state();
  // With a base of 23:59:59 and 1.5 seconds advanced, this gives 00:00:00.500 on the next day.
  if (s.clockOverridden) return s.clockBase.plusSeconds(s.clockAdvanced);
  return systemNow();
}

// Zero, negative and NaN durations fail the comparison, so this call cannot turn the clock back.
// Time also adds up while the system clock is in use, but setClock discards it.
void Device::advanceClock(double seconds) {
  if (seconds > 0.0) state().clockAdvanced += seconds;
}

void Device::setClock(const LocalDateTime& time) {
  State& s = state();
  s.clockOverridden = true;
  s.clockBase = time;
  s.clockAdvanced = 0.0;
  log::info("device: clock set to {}", time.toString());
}

bool Device::clockOverridden() { return state().clockOverridden; }

// --- screen -----------------------------------------------------------------------------------

int Device::screenWidth() { return state().screenWidth; }
int Device::screenHeight() { return state().screenHeight; }

// Changes the current size only; config() keeps the size given at the start.
void Device::setScreenSize(int width, int height) {
  state().screenWidth = width;
  state().screenHeight = height;
}

// --- location stand-in ------------------------------------------------------------------------

bool Device::locationEnabledByUser() { return state().locationEnabled; }

// Takes effect at the next startLocation; a service already running keeps its status.
void Device::setLocationEnabledByUser(bool enabled) { state().locationEnabled = enabled; }

void Device::startLocation() {
  State& s = state();
  // Failure is tested first, so it wins over a fake fix when both have been set.
  if (!s.locationEnabled || s.fakeFailure)
    s.locationStatus = LocationStatus::failed;
  else
    s.locationStatus = s.fakeFix ? LocationStatus::running : LocationStatus::initializing;
  log::info("device: start location asked (stand-in); status {}", locationStatusName(s.locationStatus));
}

LocationStatus Device::locationStatus() { return state().locationStatus; }
double Device::latitude() { return state().latitude; }
double Device::longitude() { return state().longitude; }

void Device::stopLocation() {
  state().locationStatus = LocationStatus::stopped;
  log::info("device: stop location asked (stand-in)");
}

// The fix is remembered in any status, but only an initializing service changes at once. A stopped
// one stays stopped, and its next start can go straight to running.
void Device::setFakeLocationFix(double latitude, double longitude) {
  State& s = state();
  s.fakeFix = true;
  s.latitude = latitude;
  s.longitude = longitude;
  if (s.locationStatus == LocationStatus::initializing) s.locationStatus = LocationStatus::running;
}

void Device::setFakeLocationFailure() {
  State& s = state();
  // The flag makes later starts fail too, while a service that is stopped now keeps that status.
  s.fakeFailure = true;
  if (s.locationStatus == LocationStatus::initializing || s.locationStatus == LocationStatus::running)
    s.locationStatus = LocationStatus::failed;
}

// --- other stand-ins --------------------------------------------------------------------------

void Device::openUrl(std::string_view url) {
  // Recorded before any branch, so lastOpenedUrl tells what was asked for, even when nothing was
  // opened.
  state().lastUrl = std::string(url);
  // Following takes precedence over openAddresses, so no desktop browser is launched in that mode.
  if (browserFollows()) {
    followAddress(url);
    return;
  }
  if (!state().config.openAddresses) {
    log::info("device: open {} asked (a scripted run opens nothing)", url);
    return;
  }
  if (std::string error; !launchDetached({"xdg-open", std::string(url)}, error))
    log::warning("device: {} could not be opened ({}); open it by hand", url, error);
  else
    log::info("device: opened {}", url);
}

const std::string& Device::lastOpenedUrl() { return state().lastUrl; }

void Device::requestQuit() {
  // Only raises a flag, which stays up until the next configure; whoever runs the loop has to poll
  // quitRequested.
  state().quitRequested = true;
  log::info("device: quit asked");
}

bool Device::quitRequested() { return state().quitRequested; }

void Device::setNeverSleep(bool neverSleep) {
  state().neverSleep = neverSleep;
  log::info("device: screen sleep set to {} (stand-in)", neverSleep ? "never sleep" : "system setting");
}

bool Device::neverSleep() { return state().neverSleep; }

}  // namespace eng
