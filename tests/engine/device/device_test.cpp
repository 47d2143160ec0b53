/*
 * Tests what the engine knows about the device: system language, local date and time, the clock,
 * the device id, screen size, location and opening addresses. Device is static state shared by the
 * whole process, so the tests that use it call configure first, which sets it up from a
 * DeviceConfig and drops what an earlier test left. The fixture gives each test its own data
 * folder, and messages are checked by capturing stderr. The date, time and language mapping tests
 * work on plain values and need no configure.
 */
#include "engine/device/device.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/format.h>

namespace {

namespace fs = std::filesystem;
using eng::Device;
using eng::DeviceConfig;
using eng::LocalDateTime;
using eng::SystemLanguage;

// Reads in binary so that a trailing newline is compared as it was written. A file that cannot be
// opened gives an empty string, which waitForSeen relies on when it runs out of time.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Writes by length, not up to a terminator, so text with a zero byte inside arrives whole. The
// folder must already exist.
void writeFile(const fs::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), std::streamsize(text.size()));
}

// An id is 32 lowercase hex digits. Capitals are refused here just as the device refuses them in
// the garbled file test below.
bool isHexId(const std::string& id) {
  if (id.size() != 32) return false;
  for (char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Short way to write a time in a test. Text that does not parse is reported as a failure and
// replaced by a default value, so the test carries on instead of reading an empty optional.
LocalDateTime at(std::string_view text) {
  auto t = LocalDateTime::parse(text);
  EXPECT_TRUE(t.has_value()) << text;
  return t.value_or(LocalDateTime{});
}

// Gives each test an empty data folder and a config that points to it.
class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side apart, and the counter does the same
    // for tests within one process.
    static std::atomic<int> counter{0};
    dir_ = fs::temp_directory_path() / fmt::format("velloran-device-test-{}-{}", ::getpid(), counter.fetch_add(1));
    // A process id can come round again, so a folder left by an interrupted run is cleared first.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Only the data folder is set; the rest keeps its defaults, so a test changes just the fields it
  // is about.
  DeviceConfig config() const {
    DeviceConfig c;
    c.dataDir = dir_;
    return c;
  }
  // Configures and returns what was logged.
  std::string configureLogged(const DeviceConfig& c) {
    // GoogleTest allows one stderr capture at a time, so this must not be called while a test has
    // its own capture open.
    testing::internal::CaptureStderr();
    Device::configure(c);
    return testing::internal::GetCapturedStderr();
  }

  fs::path dir_;
};

// --- the enumeration ----------------------------------------------------------------------------

TEST(SystemLanguageTest, ValuesAndNamesFollowThePlatformOrder) {
  // The platform numbers its system languages 0 to 42 in this order; stored settings rely on it.
  const char* order[] = {"Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese",
                         "Czech", "Danish", "Dutch", "English", "Estonian", "Faroese", "Finnish", "French",
                         "German", "Greek", "Hebrew", "Hungarian", "Icelandic", "Indonesian", "Italian",
                         "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish", "Portuguese",
                         "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish",
                         "Thai", "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional",
                         "Unknown"};
  // Stops the build when a language is added or removed without updating this list.
  static_assert(std::size(order) == eng::systemLanguageCount);
  for (int i = 0; i < eng::systemLanguageCount; ++i) {
    // Checks both directions, so a name that is saved can be read back to the same value.
    EXPECT_EQ(eng::systemLanguageName(SystemLanguage(i)), order[i]) << i;
    EXPECT_EQ(eng::systemLanguageFromName(order[i]), SystemLanguage(i)) << order[i];
  }
  // The loop only ties numbers to names. These lines tie the enumerators themselves to their
  // numbers, which would otherwise go unnoticed if two of them were swapped.
  EXPECT_EQ(int(SystemLanguage::Afrikaans), 0);
  EXPECT_EQ(int(SystemLanguage::English), 10);
  EXPECT_EQ(int(SystemLanguage::Czech), 7);
  EXPECT_EQ(int(SystemLanguage::Hungarian), 18);
  EXPECT_EQ(int(SystemLanguage::Russian), 30);
  EXPECT_EQ(int(SystemLanguage::Vietnamese), 39);
  EXPECT_EQ(int(SystemLanguage::ChineseSimplified), 40);
  EXPECT_EQ(int(SystemLanguage::ChineseTraditional), 41);
  EXPECT_EQ(int(SystemLanguage::Unknown), 42);
  // Looking up a name ignores case, and an unknown name gives no value rather than Unknown.
  EXPECT_EQ(eng::systemLanguageFromName("serbocroatian"), SystemLanguage::SerboCroatian);
  EXPECT_EQ(eng::systemLanguageFromName("Klingon"), std::nullopt);
}

// A locale text as the environment might give it, and the language it must map to.
struct LocaleCase {
  const char* locale;
  SystemLanguage language;
};

class LocaleMappingTest : public ::testing::TestWithParam<LocaleCase> {};

// Compares the names rather than the values, so that a failure prints "Czech" and not a number.
TEST_P(LocaleMappingTest, MapsToTheSystemLanguage) {
  EXPECT_EQ(eng::systemLanguageName(eng::languageFromLocale(GetParam().locale)),
            eng::systemLanguageName(GetParam().language))
      << "locale \"" << GetParam().locale << "\"";
}

// The country and encoding are ignored except for Chinese, where CN, SG and Hans mean simplified,
// TW, HK and Hant mean traditional, and a bare "zh" stays Chinese. Several codes share a value:
// sr, hr, bs and sh are SerboCroatian, and nb, nn and no are Norwegian. The older codes iw and in
// still work, C and POSIX count as English, and full language names are accepted in either case.
// Empty or unrecognised text is Unknown.
INSTANTIATE_TEST_SUITE_P(
    Table, LocaleMappingTest,
    ::testing::Values(
        LocaleCase{"ru_RU", SystemLanguage::Russian}, LocaleCase{"ru_RU.UTF-8", SystemLanguage::Russian},
        LocaleCase{"ru", SystemLanguage::Russian}, LocaleCase{"RU", SystemLanguage::Russian},
        LocaleCase{"cs", SystemLanguage::Czech}, LocaleCase{"cs_CZ.UTF-8", SystemLanguage::Czech},
        LocaleCase{"en_US.UTF-8", SystemLanguage::English}, LocaleCase{"en_GB", SystemLanguage::English},
        LocaleCase{"en", SystemLanguage::English}, LocaleCase{"C", SystemLanguage::English},
        LocaleCase{"POSIX", SystemLanguage::English}, LocaleCase{"C.UTF-8", SystemLanguage::English},
        LocaleCase{"zh_CN", SystemLanguage::ChineseSimplified},
        LocaleCase{"zh_CN.GB2312", SystemLanguage::ChineseSimplified},
        LocaleCase{"zh_SG", SystemLanguage::ChineseSimplified},
        LocaleCase{"zh-Hans", SystemLanguage::ChineseSimplified},
        LocaleCase{"zh_TW", SystemLanguage::ChineseTraditional},
        LocaleCase{"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        LocaleCase{"zh_HK", SystemLanguage::ChineseTraditional},
        LocaleCase{"zh-Hant-TW", SystemLanguage::ChineseTraditional}, LocaleCase{"zh", SystemLanguage::Chinese},
        LocaleCase{"pt_BR", SystemLanguage::Portuguese}, LocaleCase{"pt-PT", SystemLanguage::Portuguese},
        LocaleCase{"sr", SystemLanguage::SerboCroatian}, LocaleCase{"sr_RS@latin", SystemLanguage::SerboCroatian},
        LocaleCase{"hr_HR", SystemLanguage::SerboCroatian}, LocaleCase{"bs_BA", SystemLanguage::SerboCroatian},
        LocaleCase{"sh", SystemLanguage::SerboCroatian}, LocaleCase{"nb_NO", SystemLanguage::Norwegian},
        LocaleCase{"nn_NO.UTF-8", SystemLanguage::Norwegian}, LocaleCase{"no", SystemLanguage::Norwegian},
        LocaleCase{"af_ZA", SystemLanguage::Afrikaans}, LocaleCase{"ar_SA", SystemLanguage::Arabic},
        LocaleCase{"ar_EG.UTF-8", SystemLanguage::Arabic}, LocaleCase{"eu_ES", SystemLanguage::Basque},
        LocaleCase{"be_BY", SystemLanguage::Belarusian}, LocaleCase{"bg_BG", SystemLanguage::Bulgarian},
        LocaleCase{"ca_ES", SystemLanguage::Catalan}, LocaleCase{"da_DK", SystemLanguage::Danish},
        LocaleCase{"nl_NL", SystemLanguage::Dutch}, LocaleCase{"nl_BE", SystemLanguage::Dutch},
        LocaleCase{"et_EE", SystemLanguage::Estonian}, LocaleCase{"fo_FO", SystemLanguage::Faroese},
        LocaleCase{"fi_FI", SystemLanguage::Finnish}, LocaleCase{"fr_FR", SystemLanguage::French},
        LocaleCase{"fr_CA", SystemLanguage::French}, LocaleCase{"de_DE", SystemLanguage::German},
        LocaleCase{"de_AT.UTF-8", SystemLanguage::German}, LocaleCase{"el_GR", SystemLanguage::Greek},
        LocaleCase{"he_IL", SystemLanguage::Hebrew}, LocaleCase{"iw_IL", SystemLanguage::Hebrew},
        LocaleCase{"hu_HU", SystemLanguage::Hungarian}, LocaleCase{"is_IS", SystemLanguage::Icelandic},
        LocaleCase{"id_ID", SystemLanguage::Indonesian}, LocaleCase{"in_ID", SystemLanguage::Indonesian},
        LocaleCase{"it_IT", SystemLanguage::Italian}, LocaleCase{"ja_JP", SystemLanguage::Japanese},
        LocaleCase{"ja_JP.eucJP", SystemLanguage::Japanese}, LocaleCase{"ko_KR", SystemLanguage::Korean},
        LocaleCase{"lv_LV", SystemLanguage::Latvian}, LocaleCase{"lt_LT", SystemLanguage::Lithuanian},
        LocaleCase{"pl_PL", SystemLanguage::Polish}, LocaleCase{"ro_RO", SystemLanguage::Romanian},
        LocaleCase{"sk_SK", SystemLanguage::Slovak}, LocaleCase{"sl_SI", SystemLanguage::Slovenian},
        LocaleCase{"es_ES", SystemLanguage::Spanish}, LocaleCase{"es_MX", SystemLanguage::Spanish},
        LocaleCase{"sv_SE", SystemLanguage::Swedish}, LocaleCase{"th_TH", SystemLanguage::Thai},
        LocaleCase{"tr_TR", SystemLanguage::Turkish}, LocaleCase{"uk_UA", SystemLanguage::Ukrainian},
        LocaleCase{"vi_VN", SystemLanguage::Vietnamese}, LocaleCase{"vi", SystemLanguage::Vietnamese},
        LocaleCase{"Czech", SystemLanguage::Czech}, LocaleCase{"vietnamese", SystemLanguage::Vietnamese},
        LocaleCase{"xx_XX", SystemLanguage::Unknown}, LocaleCase{"ga_IE", SystemLanguage::Unknown},
        LocaleCase{"sw_KE", SystemLanguage::Unknown}, LocaleCase{"", SystemLanguage::Unknown},
        LocaleCase{"12", SystemLanguage::Unknown}, LocaleCase{"_RU", SystemLanguage::Unknown},
        LocaleCase{"Klingon", SystemLanguage::Unknown}),
    [](const auto& info) {
      // Builds a legal and unique test name: the second row, "ru_RU.UTF-8", becomes
      // "1_ru_RU_UTF_8". The index keeps names apart that would be equal once punctuation is
      // replaced, and the empty locale gets a word of its own.
      std::string name;
      for (const char* p = info.param.locale; *p; ++p) name += std::isalnum((unsigned char)*p) ? *p : '_';
      return fmt::format("{}_{}", info.index, name.empty() ? "empty" : name);
    });

// Sets or clears an environment variable for the scope.
class EnvVar {
 public:
  // A null value clears the variable. The old value is copied before the change, because the
  // pointer from getenv may no longer be valid after setenv.
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  // Puts back the earlier state, including "not set". Several guards on one variable may nest,
  // since locals are destroyed in reverse order and each restores what it found.
  ~EnvVar() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  // The pointer is kept, not the text, so the name must outlive the guard; the tests pass string
  // literals.
  const char* name_;
  // Empty when the variable was not set, which is different from being set to an empty string.
  std::optional<std::string> old_;
};

TEST_F(DeviceTest, LanguageComesFromTheOverrideElseTheEnvironmentInOrder) {
  // Clears the three variables so that the locale of the machine running the test has no
  // influence.
  EnvVar all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), lang("LANG", nullptr);
  configureLogged(config());
  // With nothing set the locale falls back to "C", which the mapping treats as English.
  EXPECT_EQ(Device::localeName(), "C");
  EXPECT_EQ(Device::systemLanguage(), SystemLanguage::English);
  {
    // From here each new variable outranks the one before: LANG, then LC_MESSAGES, then LC_ALL. No
    // configure comes in between, so the environment has to be read at the time of the call.
    EnvVar l("LANG", "de_DE.UTF-8");
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::German);
    EnvVar m("LC_MESSAGES", "fr_FR.UTF-8");
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::French);
    EnvVar a("LC_ALL", "ja_JP.UTF-8");
    EXPECT_EQ(Device::localeName(), "ja_JP.UTF-8");
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Japanese);
    // A second guard on LC_ALL while the first is alive. With LC_ALL empty the search moves on to
    // LC_MESSAGES, hence French and not Japanese.
    EnvVar emptyAll("LC_ALL", "");  // set but empty: skipped
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::French);

    DeviceConfig c = config();
    // The override wins over the environment, where LC_MESSAGES still says French.
    c.languageOverride = "cs";
    configureLogged(c);
    EXPECT_EQ(Device::localeName(), "cs");
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Czech);
    // An override that maps to no language gives Unknown; it does not fall back to the
    // environment.
    c.languageOverride = "tlh";
    configureLogged(c);
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Unknown);
  }
}

// --- date and time ------------------------------------------------------------------------------

TEST(LocalDateTimeTest, ParsesValidTextsAndPrintsThemBack) {
  // Includes the first and last accepted years, 1 and 9999, and the leap day of 2000, a century
  // year that is divisible by 400.
  for (const char* text : {"2024-02-29T00:00:00", "2000-02-29T23:59:59", "2023-12-31T23:59:59",
                           "2023-01-31T12:30:45", "2023-04-30T06:07:08", "0001-01-01T00:00:00",
                           "9999-12-31T23:59:59", "1970-01-01T00:00:00"}) {
    auto t = LocalDateTime::parse(text);
    ASSERT_TRUE(t) << text;
    EXPECT_EQ(t->toString(), text);
    EXPECT_TRUE(t->isValid());
  }
  auto t = *LocalDateTime::parse("2024-03-05T07:08:09");
  EXPECT_EQ(t.year, 2024);
  EXPECT_EQ(t.month, 3);
  EXPECT_EQ(t.day, 5);
  EXPECT_EQ(t.hour, 7);
  EXPECT_EQ(t.minute, 8);
  EXPECT_EQ(t.second, 9);
  EXPECT_EQ(t.millisecond, 0);
  // Fields are padded with zeros, the year to four digits, which keeps the text in the one form
  // that parse accepts.
  EXPECT_EQ((LocalDateTime{5, 3, 7, 1, 2, 3}).toString(), "0005-03-07T01:02:03");
}

TEST(LocalDateTimeTest, RefusesInvalidTexts) {
  // Besides impossible dates and times, the form itself is strict: fixed widths, a capital T, and
  // no sign, surrounding space, fraction or zone letter. A second of 60 is refused, so leap
  // seconds have no representation.
  for (const char* text : {
           "2023-02-29T00:00:00",   // not a leap year
           "1900-02-29T00:00:00",   // century, not a leap year
           "2024-02-30T00:00:00",  "2024-04-31T00:00:00", "2024-06-31T00:00:00", "2024-09-31T00:00:00",
           "2024-11-31T00:00:00",  "2024-01-32T00:00:00", "2024-13-01T00:00:00", "2024-00-10T00:00:00",
           "2024-01-00T00:00:00",  "2024-01-01T24:00:00", "2024-01-01T23:60:00", "2024-01-01T23:59:60",
           "0000-01-01T00:00:00",  "2024-01-01 00:00:00", "2024-01-01t00:00:00", "2024/01/01T00:00:00",
           "2024-1-01T00:00:00",   "2024-01-01T0:00:00",  "2024-01-01T00:00",    "2024-01-01T00:00:00Z",
           "2024-01-01T00:00:00.5", " 2024-01-01T00:00:00", "+024-01-01T00:00:00", "2024-01-01T-1:00:00",
           "2024-0a-01T00:00:00",  "", "garbage"}) {
    EXPECT_FALSE(LocalDateTime::parse(text)) << text;
  }
}

TEST(LocalDateTimeTest, FromPartsValidatesLikeParse) {
  // The time of day may be left out and is then midnight.
  EXPECT_TRUE(LocalDateTime::fromParts(2024, 2, 29));
  EXPECT_FALSE(LocalDateTime::fromParts(2023, 2, 29));
  EXPECT_FALSE(LocalDateTime::fromParts(2023, 4, 31));
  EXPECT_FALSE(LocalDateTime::fromParts(2023, 1, 1, -1));
  // Milliseconds run from 0 to 999; 1000 is refused and not carried into the seconds.
  EXPECT_FALSE(LocalDateTime::fromParts(2023, 1, 1, 0, 0, 0, 1000));
  auto t = LocalDateTime::fromParts(2023, 5, 6, 7, 8, 9, 10);
  ASSERT_TRUE(t);
  EXPECT_EQ(*t, (LocalDateTime{2023, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(LocalDateTime::daysInMonth(2024, 2), 29);
  // 2100 is divisible by 100 but not by 400, so it is no leap year, while 2000 on the next line
  // is.
  EXPECT_EQ(LocalDateTime::daysInMonth(2100, 2), 28);
  EXPECT_EQ(LocalDateTime::daysInMonth(2000, 2), 29);
  EXPECT_EQ(LocalDateTime::daysInMonth(2023, 12), 31);
  // A month that does not exist has 0 days, so no day number can fit in it.
  EXPECT_EQ(LocalDateTime::daysInMonth(2023, 13), 0);
}

TEST(LocalDateTimeTest, WeekdayCountsFromSunday) {
  // Sunday is 0 and Saturday is 6.
  EXPECT_EQ(at("1970-01-01T00:00:00").weekday(), 4);  // Thursday
  EXPECT_EQ(at("2024-01-01T12:00:00").weekday(), 1);  // Monday
  EXPECT_EQ(at("2024-02-29T00:00:00").weekday(), 4);  // Thursday, leap day
  EXPECT_EQ(at("2024-03-01T00:00:00").weekday(), 5);
  EXPECT_EQ(at("2023-12-31T23:59:59").weekday(), 0);  // Sunday
  EXPECT_EQ(at("2000-02-29T00:00:00").weekday(), 2);  // Tuesday
  EXPECT_EQ(at("1969-12-31T00:00:00").weekday(), 3);  // Wednesday, before the epoch
  // This day lies 719162 days before 1970-01-01. That is 3 more than a multiple of 7, and three
  // days back from Thursday (4) is Monday (1). A remainder taken from a negative day count must be
  // brought back into 0 to 6.
  EXPECT_EQ(at("0001-01-01T00:00:00").weekday(), 1);  // Monday (proleptic Gregorian)
  EXPECT_EQ(at("2024-06-15T00:00:00").weekday(), 6);  // Saturday
}

TEST(LocalDateTimeTest, SecondsUntilAcrossBoundariesAndNegative) {
  // Exact comparison is fine here, as whole seconds of this size are held exactly by a double.
  EXPECT_EQ(at("2024-02-28T23:59:59").secondsUntil(at("2024-02-29T00:00:00")), 1.0);
  EXPECT_EQ(at("2024-02-28T00:00:00").secondsUntil(at("2024-03-01T00:00:00")), 2 * 86400.0);  // leap day
  EXPECT_EQ(at("2023-02-28T00:00:00").secondsUntil(at("2023-03-01T00:00:00")), 86400.0);
  EXPECT_EQ(at("2023-01-31T23:00:00").secondsUntil(at("2023-02-01T01:00:00")), 7200.0);  // month end
  EXPECT_EQ(at("2023-12-31T23:59:59").secondsUntil(at("2024-01-01T00:00:00")), 1.0);   // year end
  EXPECT_EQ(at("2024-01-01T00:00:00").secondsUntil(at("2025-01-01T00:00:00")), 366 * 86400.0);
  EXPECT_EQ(at("2023-01-01T00:00:00").secondsUntil(at("2024-01-01T00:00:00")), 365 * 86400.0);
  // Counts from the object to the argument, so an earlier argument gives a negative result: 12
  // hours back is -43200.
  EXPECT_EQ(at("2024-03-01T00:00:00").secondsUntil(at("2024-02-29T12:00:00")), -43200.0);  // negative
  EXPECT_EQ(at("2024-03-01T10:20:30").secondsUntil(at("2024-03-01T10:20:30")), 0.0);
  // The milliseconds make the fraction.
  LocalDateTime a{2024, 3, 1, 10, 0, 0, 250};
  LocalDateTime b{2024, 3, 1, 10, 0, 2, 0};
  // From 10:00:00.250 to 10:00:02.000 is 1.75 s.
  EXPECT_DOUBLE_EQ(a.secondsUntil(b), 1.75);
  EXPECT_DOUBLE_EQ(b.secondsUntil(a), -1.75);
}

TEST(LocalDateTimeTest, AddingSecondsAndDaysRollsOver) {
  EXPECT_EQ(at("2024-02-28T23:59:59").plusSeconds(1).toString(), "2024-02-29T00:00:00");
  EXPECT_EQ(at("2023-02-28T23:59:59").plusSeconds(1).toString(), "2023-03-01T00:00:00");
  EXPECT_EQ(at("2023-12-31T23:59:59").plusSeconds(1).toString(), "2024-01-01T00:00:00");
  EXPECT_EQ(at("2024-01-01T00:00:00").plusSeconds(-1).toString(), "2023-12-31T23:59:59");
  EXPECT_EQ(at("2024-03-01T00:00:00").plusSeconds(-1).toString(), "2024-02-29T23:59:59");
  EXPECT_EQ(at("2024-01-31T12:00:00").plusDays(1).toString(), "2024-02-01T12:00:00");
  // Four days on from 28 February 2024 pass through the 29th, then 1, 2 and 3 March.
  EXPECT_EQ(at("2024-02-28T12:00:00").plusDays(4).toString(), "2024-03-03T12:00:00");
  EXPECT_EQ(at("2024-01-01T00:00:00").plusDays(-1).toString(), "2023-12-31T00:00:00");
  // One millisecond before the epoch borrows through each field up to the year. Rounding towards
  // zero instead of down would go wrong for such negative counts.
  EXPECT_EQ(at("1970-01-01T00:00:00").plusSeconds(-0.001), (LocalDateTime{1969, 12, 31, 23, 59, 59, 999}));
  LocalDateTime t = at("2024-05-05T05:05:05").plusSeconds(0.5);
  // The milliseconds are kept in the value but left out of the text, so a time printed and parsed
  // again loses them.
  EXPECT_EQ(t.millisecond, 500);
  EXPECT_EQ(t.toString(), "2024-05-05T05:05:05");
  // Round trip through milliseconds.
  for (const char* text : {"0001-01-01T00:00:00", "1969-07-20T20:17:40", "2038-01-19T03:14:08", "9999-12-31T23:59:59"})
    EXPECT_EQ(LocalDateTime::fromMilliseconds(at(text).toMilliseconds()), at(text)) << text;
  EXPECT_LT(at("2024-01-01T00:00:00"), at("2024-01-01T00:00:01"));
  // The year has to be compared first: the earlier time has the larger month, day and hour.
  EXPECT_LT(at("2023-12-31T23:59:59"), at("2024-01-01T00:00:00"));
}

TEST(LocalDateTimeTest, TimeOfDayTexts) {
  // Supplies only the date for the results below; its own time of day is not used.
  const LocalDateTime day = at("2024-03-10T15:16:17");
  EXPECT_EQ(LocalDateTime::parseTimeOfDay("19:00:00", day)->toString(), "2024-03-10T19:00:00");
  // The hour may have one digit and the seconds may be left out. Minutes and seconds need two
  // digits, which is why "19:0" and "19:00:0" are refused below.
  EXPECT_EQ(LocalDateTime::parseTimeOfDay("7:05", day)->toString(), "2024-03-10T07:05:00");
  EXPECT_EQ(LocalDateTime::parseTimeOfDay("00:00:59", day)->toString(), "2024-03-10T00:00:59");
  // From a full date and time only the time is taken; the date 2020-01-01 gives way to that of
  // `day`.
  EXPECT_EQ(LocalDateTime::parseTimeOfDay("2020-01-01T08:09:10", day)->toString(), "2024-03-10T08:09:10");
  for (const char* bad : {"", "19", "24:00", "19:60", "19:00:60", "19:0", "19:00:0", "ab:cd", "19:00:00x", "123:00"})
    EXPECT_FALSE(LocalDateTime::parseTimeOfDay(bad, day)) << bad;
}

// --- the device's clock -------------------------------------------------------------------------

TEST_F(DeviceTest, ClockOverrideRunsOnWithTheFrames) {
  DeviceConfig c = config();
  c.clockOverride = at("2024-02-29T23:59:30");
  configureLogged(c);
  EXPECT_TRUE(Device::clockOverridden());
  EXPECT_EQ(Device::now(), at("2024-02-29T23:59:30"));
  // Sixty steps of 1/60 s must add up to exactly one second. Cutting each step down to whole
  // milliseconds would give 60 x 16 = 960 ms, so the clock has to keep the fraction between
  // frames.
  for (int frame = 0; frame < 60; ++frame) Device::advanceClock(1.0 / 60.0);
  EXPECT_EQ(Device::now(), at("2024-02-29T23:59:31"));
  for (int frame = 0; frame < 30; ++frame) Device::advanceClock(1.0 / 60.0);
  EXPECT_EQ(Device::now().toString(), "2024-02-29T23:59:31");
  EXPECT_EQ(Device::now().millisecond, 500);
  EXPECT_DOUBLE_EQ(at("2024-02-29T23:59:30").secondsUntil(Device::now()), 1.5);
  // 3600 frames are 60 s: from 23:59:31.5 on the leap day to 00:00:31.5 on 1 March.
  for (int frame = 0; frame < 60 * 60; ++frame) Device::advanceClock(1.0 / 60.0);
  EXPECT_EQ(Device::now().toString(), "2024-03-01T00:00:31");
  EXPECT_EQ(Device::now().weekday(), 5);  // Friday
  Device::advanceClock(-5.0);             // ignored
  EXPECT_EQ(Device::now().toString(), "2024-03-01T00:00:31");

  // The script's `clock` command starts the clock afresh from the given time.
  testing::internal::CaptureStderr();
  // Drops the time gathered from earlier frames, so two seconds later the clock reads exactly
  // 08:00:02.
  Device::setClock(at("2030-06-01T08:00:00"));
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("2030-06-01T08:00:00"), std::string::npos);
  EXPECT_EQ(Device::now(), at("2030-06-01T08:00:00"));
  Device::advanceClock(2.0);
  EXPECT_EQ(Device::now(), at("2030-06-01T08:00:02"));

  // The same frames give the same times in a second run.
  configureLogged(c);
  // Configuring again also discards the setClock above. 90 frames are 1.5 s, which takes 23:59:30
  // to 23:59:31.500.
  for (int frame = 0; frame < 90; ++frame) Device::advanceClock(1.0 / 60.0);
  EXPECT_EQ(Device::now(), (LocalDateTime{2024, 2, 29, 23, 59, 31, 500}));
}

TEST_F(DeviceTest, WithoutAnOverrideTheClockIsTheSystemsLocalTime) {
  configureLogged(config());
  EXPECT_FALSE(Device::clockOverridden());
  // Taken before Device::now, with 2 s of tolerance, because the second may change between the two
  // readings and this one has no milliseconds.
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // std::tm counts years from 1900 and months from 0.
  LocalDateTime expected{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                         local.tm_sec};
  LocalDateTime now = Device::now();
  EXPECT_TRUE(now.isValid());
  EXPECT_LT(std::abs(expected.secondsUntil(now)), 2.0) << now.toString() << " vs " << expected.toString();
  Device::advanceClock(3600.0);  // frames do not move the system clock
  EXPECT_LT(std::abs(expected.secondsUntil(Device::now())), 2.0);
}

// --- the device identifier ----------------------------------------------------------------------

TEST_F(DeviceTest, IdIsMadeOnceAndKeptAcrossConfigures) {
  std::string log = configureLogged(config());
  const std::string id = Device::uniqueId();
  EXPECT_TRUE(isHexId(id)) << id;
  EXPECT_EQ(Device::uniqueIdFile(), dir_ / "device-id");
  EXPECT_EQ(readFile(dir_ / "device-id"), id + "\n");
  EXPECT_EQ(log.find("[warning]"), std::string::npos) << log;  // a first start loses nothing
  // Once the id has been saved, no temporary file may remain beside it.
  EXPECT_FALSE(fs::exists(dir_ / "device-id.tmp"));

  // The second configure has to read the saved id instead of making a new one, and do so without a
  // warning.
  log = configureLogged(config());
  EXPECT_EQ(Device::uniqueId(), id);
  EXPECT_EQ(log.find("[warning]"), std::string::npos) << log;

  // Another installation gets another id.
  DeviceConfig other = config();
  // This folder does not exist yet; configure has to create it before it can save the id.
  other.dataDir = dir_ / "other";
  configureLogged(other);
  EXPECT_TRUE(isHexId(Device::uniqueId()));
  EXPECT_NE(Device::uniqueId(), id);
  EXPECT_TRUE(fs::exists(dir_ / "other" / "device-id"));  // the folder was made
}

TEST_F(DeviceTest, GarbledIdFileIsReplacedAndTheLossIsLogged) {
  // Wrong text, an empty file, half an id, an id in capitals, and raw bytes. The last one is given
  // its length of 10 because it starts with a zero byte, where a plain C string would end.
  for (std::string garbage : {std::string("not an id at all"), std::string(""), std::string("0123456789abcdef"),
                              std::string("0123456789ABCDEF0123456789ABCDEF"), std::string("\x00\xff\x13garbage", 10)}) {
    SCOPED_TRACE(garbage);
    // Starts each sample from an empty folder, so that exactly one file can have been put aside
    // and no id from the sample before is found.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    writeFile(dir_ / "device-id", garbage);
    std::string log = configureLogged(config());
    const std::string id = Device::uniqueId();
    EXPECT_TRUE(isHexId(id)) << id;
    EXPECT_EQ(readFile(dir_ / "device-id"), id + "\n");
    // The warning must name the file and what is lost with it, the guard copies, but must not
    // contain the new id.
    EXPECT_NE(log.find("[warning]"), std::string::npos) << log;
    EXPECT_NE(log.find((dir_ / "device-id").string()), std::string::npos) << log;
    EXPECT_NE(log.find("guard copies"), std::string::npos) << log;
    EXPECT_EQ(log.find(id), std::string::npos) << "the id keys the guard copies: it stays out of the log";
    // The garbled file is kept aside, not lost.
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(dir_))
      if (entry.path().filename().string().rfind("device-id.broken-", 0) == 0) {
        // The end of the name is not fixed, so the folder is searched for the prefix. The content
        // must be byte for byte what was found.
        ++aside;
        EXPECT_EQ(readFile(entry.path()), garbage);
      }
    EXPECT_EQ(aside, 1);
    // And the new one is kept from now on.
    configureLogged(config());
    EXPECT_EQ(Device::uniqueId(), id);
  }
}

TEST_F(DeviceTest, MissingIdFileBesideASavedProfileIsLoggedAsALoss) {
  // A saved profile shows that the game has run here before, so a missing id counts as a loss. In
  // an empty folder the same absence is a first start and gives no warning.
  writeFile(dir_ / "prefs.json", "{}\n");
  std::string log = configureLogged(config());
  EXPECT_TRUE(isHexId(Device::uniqueId()));
  EXPECT_NE(log.find("[warning]"), std::string::npos) << log;
  EXPECT_NE(log.find("guard copies"), std::string::npos) << log;
}

TEST_F(DeviceTest, IdFileWithoutTheNewlineIsAccepted) {
  // Device writes the id with a newline at the end but does not insist on it when reading.
  writeFile(dir_ / "device-id", "00112233445566778899aabbccddeeff");
  std::string log = configureLogged(config());
  EXPECT_EQ(Device::uniqueId(), "00112233445566778899aabbccddeeff");
  EXPECT_EQ(log.find("[warning]"), std::string::npos) << log;
}

TEST_F(DeviceTest, IdWithoutADataFolderIsMadeButNotKept) {
  // No data folder is set, so there is nowhere to save the id. It can still be used during this
  // run, its file path is empty, and a warning is logged.
  DeviceConfig c;
  std::string log = configureLogged(c);
  EXPECT_TRUE(isHexId(Device::uniqueId()));
  EXPECT_TRUE(Device::uniqueIdFile().empty());
  EXPECT_NE(log.find("[warning]"), std::string::npos) << log;
}

// --- screen and stand-ins -------------------------------------------------------------------------

TEST_F(DeviceTest, ScreenSizeComesFromTheConfigAndCanBeChanged) {
  configureLogged(config());
  // The defaults that apply when the config names no size.
  EXPECT_EQ(Device::screenWidth(), 480);
  EXPECT_EQ(Device::screenHeight(), 800);
  DeviceConfig c = config();
  c.screenWidth = 720;
  c.screenHeight = 1280;
  configureLogged(c);
  EXPECT_EQ(Device::screenWidth(), 720);
  EXPECT_EQ(Device::screenHeight(), 1280);
  // Changes the size at once, without another configure.
  Device::setScreenSize(1080, 1920);
  EXPECT_EQ(Device::screenWidth(), 1080);
  EXPECT_EQ(Device::screenHeight(), 1920);
}

TEST_F(DeviceTest, LocationStandIn) {
  configureLogged(config());
  // Location starts out not allowed and stopped, so a test has to allow it explicitly.
  EXPECT_FALSE(Device::locationEnabledByUser());
  EXPECT_EQ(Device::locationStatus(), eng::LocationStatus::stopped);

  testing::internal::CaptureStderr();
  Device::startLocation();  // not allowed by the user
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Device::locationStatus(), eng::LocationStatus::failed);
  EXPECT_NE(log.find("start location"), std::string::npos) << log;
  // Stopping also clears a failure, so a later start begins from stopped.
  Device::stopLocation();
  EXPECT_EQ(Device::locationStatus(), eng::LocationStatus::stopped);

  // Allowed, no fix: it stays initializing.
  Device::setLocationEnabledByUser(true);
  Device::startLocation();
  EXPECT_EQ(Device::locationStatus(), eng::LocationStatus::initializing);
  // A fix arrives.
  Device::setFakeLocationFix(21.0285, 105.8542);
  // The fix moves a waiting start from initializing to running without a second call to
  // startLocation.
  EXPECT_EQ(Device::locationStatus(), eng::LocationStatus::running);
  EXPECT_DOUBLE_EQ(Device::latitude(), 21.0285);
  EXPECT_DOUBLE_EQ(Device::longitude(), 105.8542);
  testing::internal::CaptureStderr();
  Device::stopLocation();
  log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("stop location"), std::string::npos) << log;
  EXPECT_EQ(Device::locationStatus(), eng::LocationStatus::stopped);
  // With a fix already there, a start runs at once.
  Device::startLocation();
  EXPECT_EQ(Device::locationStatus(), eng::LocationStatus::running);
  // A failure takes effect even while location is running.
  Device::setFakeLocationFailure();
  EXPECT_EQ(Device::locationStatus(), eng::LocationStatus::failed);

  // A configure resets the stand-in.
  configureLogged(config());
  // Both the permission and the state go back to their defaults, so no location setting carries
  // over into the next test.
  EXPECT_FALSE(Device::locationEnabledByUser());
  EXPECT_EQ(Device::locationStatus(), eng::LocationStatus::stopped);
  EXPECT_EQ(eng::locationStatusName(eng::LocationStatus::initializing), "initializing");
}

TEST_F(DeviceTest, OpenUrlQuitAndScreenSleepAreLogged) {
  // With the default config the address is recorded and logged, which the test can check without
  // starting a browser.
  configureLogged(config());
  EXPECT_EQ(Device::lastOpenedUrl(), "");
  EXPECT_FALSE(Device::quitRequested());
  testing::internal::CaptureStderr();
  Device::openUrl("https://example.org/privacy?x=1");
  Device::requestQuit();
  Device::setNeverSleep(true);
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Device::lastOpenedUrl(), "https://example.org/privacy?x=1");
  EXPECT_TRUE(Device::quitRequested());
  EXPECT_TRUE(Device::neverSleep());
  EXPECT_NE(log.find("https://example.org/privacy?x=1"), std::string::npos) << log;
  EXPECT_NE(log.find("quit"), std::string::npos) << log;
  EXPECT_NE(log.find("never sleep"), std::string::npos) << log;
  Device::setNeverSleep(false);
  EXPECT_FALSE(Device::neverSleep());
  // A new configure forgets the quit request and the last address; otherwise a later test in the
  // same process would see them.
  configureLogged(config());
  EXPECT_FALSE(Device::quitRequested());
  EXPECT_EQ(Device::lastOpenedUrl(), "");
}

}  // namespace

// --- opening an address ---------------------------------------------------------------------

// A stand-in xdg-open on PATH that writes how many arguments it got and the first one.
class OpenUrlTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    bin_ = dir_ / "bin";
    fs::create_directories(bin_);
    // Copied into a string because the setenv below may make the pointer from getenv invalid. A
    // usual default is used when PATH is not set.
    oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    ::setenv("PATH", (bin_.string() + ":" + oldPath_).c_str(), 1);
  }
  // PATH is restored before the base deletes the folder it points into.
  void TearDown() override {
    ::setenv("PATH", oldPath_.c_str(), 1);
    DeviceTest::TearDown();
  }
  // The script prints its argument count and first argument as "1|address". It writes to a .part
  // file and then renames it, so `seen` only appears once it is complete and waitForSeen cannot
  // read half of it.
  void installOpener() {
    const fs::path opener = bin_ / "xdg-open";
    writeFile(opener, fmt::format("#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '{}.part'\nmv '{}.part' '{}'\n",
                                  seen().string(), seen().string(), seen().string()));
    // A script needs the execute permission to be started, which a newly written file does not
    // have.
    fs::permissions(opener, fs::perms::owner_all);
  }
  fs::path seen() const { return dir_ / "seen"; }
  // The opener is a separate process and may finish after openUrl returns, so this polls up to 500
  // x 10 ms = 5 s. After that the result is an empty string, which fails the comparison instead of
  // hanging the test.
  std::string waitForSeen() const {
    for (int i = 0; i < 500 && !fs::exists(seen()); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return readFile(seen());
  }

  fs::path bin_;
  std::string oldPath_;
};

TEST_F(OpenUrlTest, AnAddressReachesTheBrowserAsOneArgumentWhateverItHolds) {
  installOpener();
  DeviceConfig c = config();
  // Without this flag openUrl only logs the address, as the next test shows.
  c.openAddresses = true;
  configureLogged(c);
  // A space, an ampersand, a semicolon and quotes: a shell would split this address and run the
  // touch. It must reach the opener as plain text in one argument.
  const std::string url = "http://127.0.0.1:9/a page.html?x=1&y=2;touch '" + (dir_ / "pwned").string() + "'";
  testing::internal::CaptureStderr();
  Device::openUrl(url);
  const std::string log = testing::internal::GetCapturedStderr();
  // The count of 1 shows that the space did not split the address. Waiting here also means that
  // the opener has run before the next line looks for the file touch would have made.
  EXPECT_EQ(waitForSeen(), "1|" + url);
  EXPECT_FALSE(fs::exists(dir_ / "pwned"));
  EXPECT_NE(log.find("opened"), std::string::npos) << log;
  EXPECT_EQ(Device::lastOpenedUrl(), url);
}

TEST_F(OpenUrlTest, WithoutABrowserOrInAScriptedRunTheAddressIsLogged) {
  // With opening allowed, the attempt fails because no opener is found. With it turned off,
  // nothing is tried. The two get different messages.
  struct Case {
    bool openAddresses;
    const char* logged;
  } cases[] = {{true, "could not be opened"}, {false, "opens nothing"}};
  ::setenv("PATH", bin_.c_str(), 1);  // no xdg-open anywhere
  // installOpener is not called in this test, so bin_, now the only folder on PATH, is empty.
  for (const Case& test : cases) {
    DeviceConfig c = config();
    c.openAddresses = test.openAddresses;
    configureLogged(c);
    testing::internal::CaptureStderr();
    Device::openUrl("file:///privacy.html");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(test.logged), std::string::npos) << log;
    // In both cases the log holds the address, so it can still be read there when no browser shows
    // it.
    EXPECT_NE(log.find("file:///privacy.html"), std::string::npos) << log;
  }
}
