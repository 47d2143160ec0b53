// Fills the state hub from the saved profile, once per start of the game.
#include <algorithm>

#include "core/hub/modules.h"
#include "core/profile/profile_text.h"
#include "core/profile/save_load_data.h"
#include "engine/base/log.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/prefs/prefs.h"
#include "engine/time/random.h"
#include "localisation/all_languages.h"
#include "online/get_country_player.h"

namespace {

// The stored text, or the default when the value is missing or fails its guard copy.
std::string load(const std::string& key, const std::string& fallback) {
  std::string value = SaveLoadData::LoadData(key, true);
  // Empty and missing are the same here, so a field that was saved as an empty text loads as its
  // fallback.
  return value.empty() ? fallback : value;
}

// The fallback is text as well and goes through the same parser as a stored value.
int loadInt(const std::string& key, const std::string& fallback) { return Modules::IntParseFast(load(key, fallback)); }

// A setting the dialog can only show inside its range; an edited or damaged profile is brought back.
int loadInRange(const std::string& key, const std::string& fallback, int low, int high) {
  const int value = loadInt(key, fallback);
  // A stored sensitivity of 140 becomes 100 here. Only the value in memory is corrected; the
  // profile keeps 140 until the settings are next saved.
  const int kept = std::clamp(value, low, high);
  if (kept != value) eng::log::warning("profile: {} is {}, outside {} to {}; using {}", key, value, low, high, kept);
  return kept;
}

// A restart-point position: thousandths, with every "-" removed and the sign kept aside.
float loadThousandths(const std::string& key) {
  std::string text = load(key, "0");
  const bool negative = !text.empty() && text[0] == '-';
  // The parser gets digits without a sign, and the sign is put back at the end: "-1250" is read as
  // 1250, becomes 1.25 and is returned as -1.25.
  if (negative) std::erase(text, '-');
  const float value = float(Modules::IntParseFast(text)) / 1000.0f;
  return negative ? -value : value;
}

// A level or total read from the profile, brought into 0..most with one log line when it lay outside.
void bringIntoRange(int& value, int most, const char* key) {
  // A stored -3 becomes 0. The limit must not be below zero, since std::clamp needs its bounds in
  // order. As in loadInRange, the stored text stays as it was until the value's own saver runs.
  const int kept = std::clamp(value, 0, most);
  if (kept == value) return;
  eng::log::warning("profile: {} was {}, kept as {}", key, value, kept);
  value = kept;
}

// A mystery box paid for in the shop whose prize was never granted (the game closed on the box
// page) gives its price back, in one commit with the coins.
void refundPaidBox() {
  // A negative price counts as no box, so a damaged value can never take coins away.
  const int price = std::max(loadInt("SavePaidBox", "0"), 0);
  if (price == 0) return;
  // Holds the commits of both savers together until the end of the function. With two separate
  // commits, a game closed between them would have the coins and still the price, and would pay it
  // back again at the next start.
  eng::Prefs::CommitTogether together(eng::prefs());
  Modules::totalCoin += price;
  Modules::SaveCoin();
  // Cleared before SavePaidBox, which stores this field; the next start then reads 0 and returns
  // early.
  Modules::pricePaidBox = 0;
  Modules::SavePaidBox();
  eng::log::info("profile: a mystery box bought for {} coins was never opened; its price is paid back", price);
}

std::string withoutSpaces(std::string text) {
  std::erase(text, ' ');
  return text;
}

void loadLanguage() {
  // 1 means the device's language is still to be adopted. Once that succeeds the flag is saved as
  // 0, and later starts go straight to the saved language. If the device's language is not
  // supported the flag stays 1, so the next start tries again.
  Modules::autoCheckLang = loadInt("SaveCheckLanguage", "1");
  if (Modules::autoCheckLang == 1) {
    const std::string code = GetCountryPlayer::ToCountryCode(eng::Device::systemLanguage());
    const int index = AllLanguages::IndexOfShort(code);
    if (index >= 0 && AllLanguages::listSupport[std::size_t(index)]) {
      Modules::indexLanguage = index;
      Modules::autoCheckLang = 0;
      Modules::SaveCheckLanguage();
      Modules::SaveSettingValue();
      return;
    }
  }
  int index = AllLanguages::IndexOfShort(load("SaveSetLanguage", "EN"));
  // An unknown code falls back to the first language in the table.
  if (index < 0) index = 0;
  if (std::size_t(index) < AllLanguages::listSupport.size() && AllLanguages::listSupport[std::size_t(index)])
    Modules::indexLanguage = index;
  // An unsupported language leaves indexLanguage as it was, so a negative start value is lifted to
  // 0 here; LoadDataSave uses it as an array index right afterwards.
  if (Modules::indexLanguage < 0) Modules::indexLanguage = 0;
}

void checkNewDay() {
  // The default date makes the very first start count as a new day.
  const std::vector<std::string> old = profile_text::split(load("SaveOldDay", "1;1;2000"));
  // A missing part reads as 0, which matches no real day or month, so a damaged date also counts
  // as a new day.
  auto part = [&](std::size_t i) { return i < old.size() ? Modules::IntParseFast(old[i]) : 0; };
  const eng::LocalDateTime today = eng::Device::now();
  // Only equality is tested, so a device clock set back to an earlier date starts a new day too.
  if (part(0) == today.day && part(1) == today.month && part(2) == today.year) {
    Modules::newMissions = false;
    Modules::newChallenge = false;
    return;
  }
  Modules::newMissions = true;
  Modules::newChallenge = true;
  SaveLoadData::SaveData("SaveOldDay",
                         std::to_string(today.day) + ";" + std::to_string(today.month) + ";" + std::to_string(today.year),
                         true);
  // Each new day refills the invitation coins, replacing the amount that LoadDataSave has just
  // read.
  Modules::coinMaxInvite = 5000;
  Modules::SaveCheckInviteFB();
}

std::string onlineName(const std::string& key, const std::string& prefix) {
  // A name made only of spaces ends up empty and gets a generated one, such as "Play417". That
  // name is not saved here, so another may be drawn at the next start.
  std::string name = withoutSpaces(load(key, ""));
  return name.empty() ? prefix + std::to_string(eng::random().range(0, 1000)) : name;
}

}  // namespace

// The order of the steps matters: coins are loaded before the refund, the language before the
// texts that need it, and the version check comes before the track position is read.
void Modules::LoadDataSave() {
  AllLanguages::EnsureBuilt();
  SaveLoadData::khoaBiMat = eng::Device::uniqueId().substr(0, 5);

  // The fallback is the hub's own starting score, so that value survives when nothing has been
  // saved.
  totalScore = float(loadInt("SaveScore", profile_text::rounded(totalScore)));
  totalCoin = loadInt("SaveCoin", "0");
  totalKey = loadInt("SaveKey", "0");
  totalSkis = loadInt("SaveSkis", "5");
  totalHeadStart = loadInt("SaveHeadStart", "3");
  totalScoreBooster = loadInt("SaveScoreBooster", "0");
  codeHeroUse = load("SaveBodyHero", "001");
  codeSkisUse = load("SaveSkisHero", "001");
  levelUpgradeRocket = loadInt("SaveLevelRocket", "0");
  levelUpgradePower = loadInt("SaveLevelPower", "0");
  levelUpgradeMagnet = loadInt("SaveLevelMagnet", "0");
  levelUpgradeXPoint = loadInt("SaveLevelXPoint", "0");
  levelUpgradeCable = loadInt("SaveLevelCable", "0");
  levelUpgradeSkis = loadInt("SaveLevelSkis", "0");
  bringIntoRange(levelUpgradeRocket, maxLevelItem, "SaveLevelRocket");
  bringIntoRange(levelUpgradePower, maxLevelItem, "SaveLevelPower");
  bringIntoRange(levelUpgradeMagnet, maxLevelItem, "SaveLevelMagnet");
  bringIntoRange(levelUpgradeXPoint, maxLevelItem, "SaveLevelXPoint");
  bringIntoRange(levelUpgradeCable, maxLevelItem, "SaveLevelCable");
  bringIntoRange(levelUpgradeSkis, maxLevelItem, "SaveLevelSkis");
  bringIntoRange(totalSkis, maxHoverboard, "SaveSkis");
  bringIntoRange(totalHeadStart, maxHeadstart, "SaveHeadStart");
  bringIntoRange(totalScoreBooster, maxScorebooster, "SaveScoreBooster");
  // Needs totalCoin loaded: with 200 coins and a paid price of 500 the player goes on with 700.
  // Run any earlier, the refund would be overwritten by the load.
  refundPaidBox();
  listHeroUnlock = profile_text::split(load("SaveHeroUnlock", "001"));
  listSkisUnlock = profile_text::split(load("SaveSkisUnlock", "001"));
  bonusFacebook = load("SaveBonusFacebook", "No");

  loadLanguage();
  // "Null" marks a player without a name; the replacement is taken in the language that
  // loadLanguage has just settled.
  if (fbName == "Null") fbName = AllLanguages::topNoName[std::size_t(indexLanguage)];

  volumeBackground = loadInRange("SaveSetVolumeBG", "1", 0, 1);
  volumeAction = loadInRange("SaveSetVolumeAT", "1", 0, 1);
  reducedEffect = loadInRange("SaveReducedEffect", "0", 0, 2);
  valueSensitivity = loadInRange("SaveSensitivity", "60", 0, 100);
  countryEnemy = loadInRange("SaveCountryEnemy", "1", 0, 1);
  curvedWorld = loadInRange("SaveCurvedWorld", "1", 0, 1);
  clickRate = loadInt("SaveRateGame", "0");
  coinMaxInvite = loadInt("SaveCheckInviteFB", "5000");

  eng::Prefs& prefs = eng::prefs();
  // A new version code drops the keys listed below. This has to happen before the reads that
  // follow, or the old track position would be loaded once more.
  if (prefs.getInt("SaveVersionCode", 0) != versionCode) {
    prefs.setInt("SaveVersionCode", versionCode);
    prefs.commit();
    for (const char* key : {"SaveIndexTypeTerrain", "SaveIndexRunTerrain", "SavePointRunTerrain", "SaveCodeRunTerrain"})
      SaveLoadData::DeleteVar(key);
  }

  indexTypeTerrain = loadInt("SaveIndexTypeTerrain", "0");
  indexRunTerrain = loadInt("SaveIndexRunTerrain", "0");
  pointRunTerrain = loadThousandths("SavePointRunTerrain");
  pointHeroTerrain = loadThousandths("SavePointHeroTerrain");
  listCodeTerrain = load("SaveCodeRunTerrain", "");

  gameGuide = load("SaveGameGuide", "YES");
  checkNewDay();

  // Loaded on a new day as well: checkNewDay only raises flags and leaves these texts alone.
  dataMissionsUse = load("SaveDataMissions", "");
  dataChallengeUse = load("SaveDataChallenge", "");
  dataMissionsOld = load("SaveDataMissionsOld", "");
  dataChallengeOld = load("SaveDataChallengeOld", "");

  namePlayOnline = onlineName("NetworkNamePlay", "Play");
  nameRoomOnline = onlineName("NetworkNameRoom", "Room");

  const std::vector<std::string> wins = profile_text::split(load("SaveBonusWinFirst", "0;0;0"));
  // Parts are read by position, in the order SaveBonusWinFirst writes them: "1;4;9" gives
  // bonusFirst 1, bonusWin 4 and totalWin 9. A missing part counts as 0.
  auto win = [&](std::size_t i) { return i < wins.size() ? IntParseFast(wins[i]) : 0; };
  bonusFirst = win(0);
  bonusWin = win(1);
  totalWin = win(2);

  // Races that ended before their results were posted are posted from this start on.
  const std::vector<std::string> races = profile_text::split(load("SaveRaceNow", "0;0;0"));
  // Unlike the wins above, negative counts are also raised to 0.
  auto race = [&](std::size_t i) { return i < races.size() ? std::max(0, IntParseFast(races[i])) : 0; };
  winNow = race(0);
  loseNow = race(1);
  failNow = race(2);
}
