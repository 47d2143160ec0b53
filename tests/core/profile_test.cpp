// The saved profile through the real preferences file: a start loads it, savers write it back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/hub/modules.h"
#include "core/profile/save_load_data.h"
#include "engine/prefs/prefs.h"
#include "localisation/all_languages.h"
#include "tests/support/test_app.h"

namespace {

namespace fs = std::filesystem;

// One start of the game on a data folder: a fresh state hub, then the scene that loads the profile.
struct Start {
  // The comma expression clears the hub while the arguments are being evaluated, before the app is
  // built and its scene loads the profile. Clearing it in the constructor's body would come too
  // late and wipe the values just loaded.
  explicit Start(const fs::path& data, const std::string& clock = "2026-03-01T10:00:00", const std::string& lang = "en_US")
      : app((Modules::ResetAllValues(), fs::path(VELLORAN_TEST_FIXTURES "/profile")), "Profile", data, clock, lang) {}
  eng::testing::TestApp app;
};

// A missing file gives an empty string, not an error.
std::string readFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Profile, SavedValuesSurviveARestart) {
  const fs::path data = eng::testing::freshTempDir("profile");
  {
    // The inner block ends this start before the next one opens the same folder. The second start
    // clears the hub first, so the values checked after it can only come from the file.
    Start first(data);
    Modules::totalCoin = 1234;
    Modules::SaveCoin();
    Modules::totalScore = 2500.5f;  // halves round to even
    Modules::SaveScore();
    Modules::listHeroUnlock = {"001", "003"};
    Modules::SaveListHeroUnlock();
    Modules::levelUpgradeMagnet = 4;
    Modules::SaveLevelMagnet();
    Modules::valueSensitivity = 75;
    Modules::indexLanguage = 10;
    Modules::SaveSettingValue();
    Modules::bonusFirst = 1;
    Modules::totalWin = 3;
    Modules::SaveBonusWinFirst();
  }
  Start second(data);
  EXPECT_EQ(Modules::totalCoin, 1234);
  EXPECT_EQ(Modules::totalScore, 2500.0f);
  EXPECT_EQ(Modules::listHeroUnlock, (std::vector<std::string>{"001", "003"}));
  EXPECT_EQ(Modules::levelUpgradeMagnet, 4);
  EXPECT_EQ(Modules::valueSensitivity, 75);
  EXPECT_EQ(Modules::indexLanguage, 10);
  EXPECT_EQ(Modules::bonusFirst, 1);
  EXPECT_EQ(Modules::totalWin, 3);
  // The language is stored as a code, not as its index, and index 10 is "VN".
  EXPECT_EQ(eng::prefs().getString("SaveSetLanguage"), "VN");
}

TEST(Profile, RestartPointPositionsAreStoredInThousandths) {
  const fs::path data = eng::testing::freshTempDir("profile");
  {
    Start first(data);
    // -12.3456 times 1000 is -12345.6, stored as the whole number -12346 and read back as -12.346.
    // The fourth decimal is lost, while 3.5 survives exactly as 3500.
    Modules::pointRunTerrain = -12.3456f;
    Modules::SavePointRunTerrain();
    Modules::pointHeroTerrain = 3.5f;
    Modules::SavePointHeroTerrain();
    EXPECT_EQ(eng::prefs().getString("SavePointRunTerrain"), "-12346");
  }
  Start second(data);
  EXPECT_NEAR(Modules::pointRunTerrain, -12.346f, 1e-4f);
  EXPECT_NEAR(Modules::pointHeroTerrain, 3.5f, 1e-4f);
}

TEST(Profile, ANewDayIsDetectedOnceAndRefillsTheInviteCoins) {
  const fs::path data = eng::testing::freshTempDir("profile");
  {
    Start first(data, "2026-03-01T08:00:00");
    // A fresh folder has no stored day, so the first start counts as a new day too.
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_TRUE(Modules::newChallenge);
    Modules::coinMaxInvite = 300;
    Modules::SaveCheckInviteFB();
  }
  {
    Start sameDay(data, "2026-03-01T23:59:00");
    EXPECT_FALSE(Modules::newMissions);
    EXPECT_EQ(Modules::coinMaxInvite, 300);
    // The date is stored as day;month;year without leading zeros. The time of day is left out, so
    // 08:00 and 23:59 are the same day.
    EXPECT_EQ(SaveLoadData::LoadData("SaveOldDay", true), "1;3;2026");
  }
  // One second past midnight is enough, although far less than 24 hours have gone by since the
  // last start.
  Start nextDay(data, "2026-03-02T00:00:01");
  EXPECT_TRUE(Modules::newMissions);
  EXPECT_EQ(Modules::coinMaxInvite, 5000);
}

TEST(Profile, AnOlderSaveVersionForgetsTheRestartPointButNotTheHeroHeight) {
  const fs::path data = eng::testing::freshTempDir("profile");
  {
    Start first(data);
    Modules::indexRunTerrain = 7;
    Modules::SaveIndexRunTerrain();
    Modules::pointRunTerrain = 40.0f;
    Modules::SavePointRunTerrain();
    Modules::pointHeroTerrain = 2.0f;
    Modules::SavePointHeroTerrain();
    Modules::listCodeTerrain = "A1;B2";
    Modules::SaveCodeRunTerrain();
    // Written after the savers and straight into the preferences, so the next start finds complete
    // restart data under a version below the current 2.
    eng::prefs().setInt("SaveVersionCode", 1);
    eng::prefs().commit();
  }
  Start second(data);
  EXPECT_EQ(Modules::indexRunTerrain, 0);
  EXPECT_EQ(Modules::pointRunTerrain, 0.0f);
  EXPECT_EQ(Modules::listCodeTerrain, "");
  // Saved in the same way as the restart point, but it is not part of what an older version throws
  // away.
  EXPECT_EQ(Modules::pointHeroTerrain, 2.0f);
  // The key ending in "mh" holds the guard copy, which has to go together with the value it
  // protects.
  EXPECT_FALSE(eng::prefs().hasKey("SaveIndexRunTerrainmh"));
  EXPECT_EQ(eng::prefs().getInt("SaveVersionCode"), 2);
}

TEST(Profile, AHandEditedValueFallsBackToItsDefaultAlone) {
  const fs::path data = eng::testing::freshTempDir("profile");
  {
    Start first(data);
    Modules::totalCoin = 50;
    Modules::SaveCoin();
    Modules::totalKey = 8;
    Modules::SaveKey();
  }
  std::string text = readFile(data / "prefs.json");
  // The value lies in the file as plain text beside its guard copy, and this edit changes only the
  // plain one. The guard still stands for 50, so the pair no longer matches and the coins load as
  // 0. The keys have their own guard and keep their 8.
  const auto at = text.find("\"SaveCoin\": \"50\"");
  // Stops here if the file's layout has changed, because replacing at npos would throw.
  ASSERT_NE(at, std::string::npos) << text;
  // 16 is the length of the text searched for above, quotes included; the two must change
  // together.
  text.replace(at, 16, "\"SaveCoin\": \"99999\"");
  // The temporary stream closes at the end of this statement, so the edited text is in the file
  // before the second start reads it.
  std::ofstream(data / "prefs.json") << text;
  Start second(data);
  EXPECT_EQ(Modules::totalCoin, 0);
  EXPECT_EQ(Modules::totalKey, 8);
}

// Levels outside 0..maxLevelItem and totals past their caps (a profile edited, or saved by a build
// with other caps) are brought into range when loaded.
TEST(Profile, LevelsAndTotalsOutsideTheirRangeAreBroughtIntoIt) {
  const fs::path data = eng::testing::freshTempDir("profile-range");
  {
    Start first(data);
    // The savers write what the hub holds without limiting it, which lets the test store values
    // out of range. The limits are applied when the profile is loaded.
    Modules::levelUpgradeRocket = 14;
    Modules::SaveLevelRocket();
    Modules::levelUpgradeCable = -3;
    Modules::SaveLevelCable();
    Modules::levelUpgradeMagnet = 10;
    Modules::SaveLevelMagnet();
    Modules::totalScoreBooster = 12;
    Modules::SaveScoreBooster();
    // Totals have separate caps: 10 head starts are kept, while 12 score boosters come down to 7.
    Modules::totalHeadStart = 10;
    Modules::SaveHeadStart();
  }
  Start second(data);
  EXPECT_EQ(Modules::levelUpgradeRocket, 10);
  EXPECT_EQ(Modules::levelUpgradeCable, 0);
  EXPECT_EQ(Modules::levelUpgradeMagnet, 10);
  EXPECT_EQ(Modules::totalScoreBooster, 7);
  EXPECT_EQ(Modules::totalHeadStart, 10);
}

TEST(Profile, NamesAndListsKeepTheirTextForm) {
  const fs::path data = eng::testing::freshTempDir("profile");
  {
    Start first(data);
    Modules::namePlayOnline = "My Name";
    Modules::SaveNetworkNamePlay();
  }
  Start second(data);
  // The space is dropped from the name on its way through the save and the next load.
  EXPECT_EQ(Modules::namePlayOnline, "MyName");
  // An unset room name is made up, not saved.
  EXPECT_EQ(Modules::nameRoomOnline.rfind("Room", 0), 0u);
  // Only the player's name was saved, so the room name above was made up at load, and making it up
  // must not write it.
  EXPECT_FALSE(eng::prefs().hasKey("NetworkNameRoom"));
}

TEST(Profile, StoredSettingsOutsideTheirRangeAreBroughtBackAtLoad) {
  const fs::path data = eng::testing::freshTempDir("profile");
  {
    Start first(data);
    // One value lies outside each setting's range: sensitivity runs from 0 to 100, and the others
    // checked here are brought to 0 or 1, whichever end is nearer.
    Modules::valueSensitivity = 250;
    Modules::reducedEffect = -3;
    Modules::volumeBackground = 7;
    Modules::volumeAction = -1;
    Modules::countryEnemy = 2;
    Modules::curvedWorld = 9;
    Modules::SaveSettingValue();
  }
  Start second(data);
  EXPECT_EQ(Modules::valueSensitivity, 100);
  EXPECT_EQ(Modules::reducedEffect, 0);
  EXPECT_EQ(Modules::volumeBackground, 1);
  EXPECT_EQ(Modules::volumeAction, 0);
  EXPECT_EQ(Modules::countryEnemy, 1);
  EXPECT_EQ(Modules::curvedWorld, 1);
}

TEST(Profile, TheFirstStartPicksTheDeviceLanguageOnce) {
  struct Case {
    const char* locale;
    int index;
  };
  // A locale with no language of its own in the game, such as cs_CZ, or one that is not a full
  // locale, such as "xx", gets index 0.
  for (const Case c : {Case{"ru_RU", 1}, Case{"vi_VN", 10}, Case{"ar_SA", 6}, Case{"cs_CZ", 0}, Case{"xx", 0}}) {
    const fs::path data = eng::testing::freshTempDir("profile");
    {
      Start first(data, "2026-03-01T10:00:00", c.locale);
      EXPECT_EQ(Modules::indexLanguage, c.index) << c.locale;
      // The starting name comes from a table in the same order as the languages, so both must be
      // changed together.
      EXPECT_EQ(Modules::fbName, AllLanguages::topNoName[std::size_t(c.index)]);
      // A player's later choice stands over the device language.
      Modules::indexLanguage = 3;
      Modules::SaveSettingValue();
    }
    // The locale is the same as before, and no case maps to 3, so a start that picked the device
    // language again would be noticed.
    Start second(data, "2026-03-01T10:00:00", c.locale);
    EXPECT_EQ(Modules::indexLanguage, 3) << c.locale;
  }
}

TEST(Profile, AGarbledPrefsFileLoadsAsAFirstStartAndIsKeptAside) {
  const fs::path data = eng::testing::freshTempDir("profile");
  // The text breaks off in the middle of a key. The coin entry before the break is complete, yet
  // it must not be rescued: the whole file is set aside and the coins start at 0.
  std::ofstream(data / "prefs.json") << "{\"SaveCoin\": \"12\", \"SaveCo";
  Start start(data);
  EXPECT_EQ(Modules::totalCoin, 0);
  // A first start gives 5 hoverboards, so this shows the defaults were loaded, not merely zeros.
  EXPECT_EQ(Modules::totalSkis, 5);
  bool keptAside = false;
  // Only the beginning of the file name is compared, so the copy may carry an ending of its own.
  for (const auto& entry : fs::directory_iterator(data))
    keptAside |= entry.path().filename().string().rfind("prefs.json.broken", 0) == 0;
  EXPECT_TRUE(keptAside);
}

TEST(Profile, AFirstStartScriptDumpsTheFirstStartProfile) {
  const fs::path dir = eng::testing::freshTempDir("profile-script");
  // Runs the profile host as a separate process on an empty data folder. The paths are in single
  // quotes so that spaces in them do not split the command, and the error output goes to a log
  // that is printed if the run fails.
  const std::string command = std::string("'") + VELLORAN_PROFILE_HOST + "' --headless --score-server off --data-dir '" + dir.string() +
                              "' --script '" + VELLORAN_SCENARIOS "/profile_first_start.script' 2> '" +
                              (dir / "log.txt").string() + "'";
  // The result is a wait status, not the exit code, which WEXITSTATUS takes out of it.
  const int status = std::system(command.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 0) << readFile(dir / "log.txt");
}

}  // namespace
