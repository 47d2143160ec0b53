#pragma once
// Device services: the per-installation identifier, the system language, the local date and time,
// the screen size, opening an address, and stand-ins (which log what they were asked) for location,
// quitting and the screen-sleep setting. One process-wide service, configured once by the app; all
// calls come from the game thread.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/local_date_time.h"

namespace eng {

// The platform's system languages, numbered 0..42 in the platform's own order.
enum class SystemLanguage {
  Afrikaans = 0,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,  // 10
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,  // 20
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,  // 30
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,  // 40
  ChineseTraditional,
  Unknown,  // 42
};
inline constexpr int systemLanguageCount = 43;

// The enumeration's name, as written above ("SerboCroatian", "ChineseSimplified").
std::string_view systemLanguageName(SystemLanguage language);
// The value with that name (case-insensitive); nothing for another text.
std::optional<SystemLanguage> systemLanguageFromName(std::string_view name);
// Maps a locale ("ru_RU", "ru_RU.UTF-8", "pt-BR", "zh_TW", "sr@latin", "cs") or a two- or
// three-letter language code to a system language. "C" and "POSIX" are English; zh with CN/SG or
// Hans is ChineseSimplified, with TW/HK/MO or Hant ChineseTraditional, plain zh Chinese; sr, hr,
// bs and sh are SerboCroatian; nb, nn and no are Norwegian. The enumeration's own names are
// accepted too ("Czech"). Anything else is Unknown.
SystemLanguage languageFromLocale(std::string_view locale);

enum class LocationStatus { stopped, initializing, running, failed };

struct DeviceConfig {
  std::filesystem::path dataDir;               // where "device-id" lives; empty: the id is not kept
  std::string languageOverride;                // from --lang, may be empty
  std::optional<LocalDateTime> clockOverride;  // from --clock
  int screenWidth = 480;
  int screenHeight = 800;
  // Whether addresses really open in the system's browser; scripted runs only note them.
  bool openAddresses = false;
};

class Device {
 public:
  Device() = delete;

  // Sets everything up afresh (also the stand-ins' state): reads or makes the device id, takes the
  // language override, the clock override and the screen size.
  static void configure(const DeviceConfig& config);
  static const DeviceConfig& config();

  // --- unique per-installation identifier: 32 lower-case hex characters, kept in
  // <dataDir>/device-id. Made once; if the file is there but unreadable, empty or garbled, or is
  // missing while a profile (prefs.json) exists, a new one is made and the loss is logged.
  static const std::string& uniqueId();
  static std::filesystem::path uniqueIdFile();

  // --- system language: from the override, else LC_ALL, LC_MESSAGES, LANG (the first that is set
  // and not empty), else "C".
  static SystemLanguage systemLanguage();
  static std::string localeName();

  // --- local date and time. With a clock override (--clock or setClock): that time plus the time
  // advanced since (advanceClock, called by the app each frame with the frame's unscaled duration,
  // so scripted runs are repeatable). Without: the system's local time.
  static LocalDateTime now();
  static void advanceClock(double seconds);
  // The script's `clock` command: from now on the clock runs from `time`.
  static void setClock(const LocalDateTime& time);
  static bool clockOverridden();

  // --- screen size in pixels.
  static int screenWidth();
  static int screenHeight();
  static void setScreenSize(int width, int height);

  // --- location service (a stand-in: there is no receiver; a fix comes only from setFakeLocationFix).
  static bool locationEnabledByUser();
  static void setLocationEnabledByUser(bool enabled);  // tests and settings
  // Not enabled by the user: failed. Else running when a fake fix is set, initializing otherwise.
  static void startLocation();
  static LocationStatus locationStatus();
  // The last fix (0 before any).
  static double latitude();
  static double longitude();
  static void stopLocation();
  // Tests: a fix arrives (an initializing service becomes running); a failure.
  static void setFakeLocationFix(double latitude, double longitude);
  static void setFakeLocationFailure();

  // --- opening an address (a web page or a file) in the system's browser, through xdg-open when
  // openAddresses is set; without xdg-open, or when it fails, the log names the address instead.
  static void openUrl(std::string_view url);
  static const std::string& lastOpenedUrl();
  // Tests (--browser follow): the address is fetched with the engine's HTTP client and its
  // redirects followed, as a browser would for a player who approves each page.
  static void setBrowserFollow(bool follow);
  static bool browserFollows();

  // --- quitting: the app's loop ends after the frame in which it was asked.
  static void requestQuit();
  static bool quitRequested();

  // --- screen sleep (logged).
  static void setNeverSleep(bool neverSleep);
  static bool neverSleep();
};

std::string_view locationStatusName(LocationStatus status);

}  // namespace eng
