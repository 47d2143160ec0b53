// One saver per stored value: each reads its field, writes its text form through the scrambled
// store and commits at once.
#include <cmath>

#include "core/hub/modules.h"
#include "core/profile/profile_text.h"
#include "core/profile/save_load_data.h"
#include "engine/app/app.h"
#include "engine/device/device.h"
#include "engine/prefs/prefs.h"
#include "localisation/all_languages.h"
#include "track/terrain_controller.h"

namespace {
// The savers below all write through here, with the same last argument that the loader passes to
// LoadData. A key must be spelled exactly as in the loader, or the value silently falls back to
// its default.
void save(const std::string& key, const std::string& text) { SaveLoadData::SaveData(key, text, true); }
std::string text(int value) { return std::to_string(value); }
}  // namespace

using profile_text::rounded;

// The score is a float in memory but a whole number in the profile, so any fraction is gone after
// the next start.
void Modules::SaveScore() { save("SaveScore", rounded(totalScore)); }
void Modules::SaveCoin() { save("SaveCoin", text(totalCoin)); }
void Modules::SaveKey() { save("SaveKey", text(totalKey)); }
void Modules::SaveSkis() { save("SaveSkis", text(totalSkis)); }
void Modules::SaveHeadStart() { save("SaveHeadStart", text(totalHeadStart)); }
void Modules::SaveScoreBooster() { save("SaveScoreBooster", text(totalScoreBooster)); }
// A stored price above 0 is what makes the next start pay the box back; storing 0 settles it.
void Modules::SavePaidBox() { save("SavePaidBox", text(pricePaidBox)); }
// Hero and board codes are kept as text, which preserves leading zeros as in "001".
void Modules::SaveBodyHero() { save("SaveBodyHero", codeHeroUse); }
void Modules::SaveSkisHero() { save("SaveSkisHero", codeSkisUse); }
void Modules::SaveLevelRocket() { save("SaveLevelRocket", text(levelUpgradeRocket)); }
void Modules::SaveLevelPower() { save("SaveLevelPower", text(levelUpgradePower)); }
void Modules::SaveLevelMagnet() { save("SaveLevelMagnet", text(levelUpgradeMagnet)); }
void Modules::SaveLevelXPoint() { save("SaveLevelXPoint", text(levelUpgradeXPoint)); }
void Modules::SaveLevelCable() { save("SaveLevelCable", text(levelUpgradeCable)); }
void Modules::SaveLevelSkis() { save("SaveLevelSkis", text(levelUpgradeSkis)); }
// The joined text is taken apart again by profile_text::split at load, so both sides must keep the
// same separator.
void Modules::SaveListHeroUnlock() { save("SaveHeroUnlock", profile_text::join(listHeroUnlock)); }
void Modules::SaveListSkisUnlock() { save("SaveSkisUnlock", profile_text::join(listSkisUnlock)); }
void Modules::SaveBonusFacebook() { save("SaveBonusFacebook", bonusFacebook); }
void Modules::SaveCheckLanguage() { save("SaveCheckLanguage", text(autoCheckLang)); }
void Modules::SaveRateGame() { save("SaveRateGame", text(clickRate)); }
void Modules::SaveCheckInviteFB() { save("SaveCheckInviteFB", text(coinMaxInvite)); }
void Modules::SaveIndexTypeTerrain() { save("SaveIndexTypeTerrain", text(indexTypeTerrain)); }
void Modules::SaveIndexRunTerrain() { save("SaveIndexRunTerrain", text(indexRunTerrain)); }
// Kept in thousandths so that the loader can parse it as a whole number: 1.25 is stored as 1250,
// and anything finer is lost.
void Modules::SavePointRunTerrain() { save("SavePointRunTerrain", profile_text::thousandths(pointRunTerrain)); }
void Modules::SavePointHeroTerrain() { save("SavePointHeroTerrain", profile_text::thousandths(pointHeroTerrain)); }
void Modules::SaveCodeRunTerrain() { save("SaveCodeRunTerrain", listCodeTerrain); }
void Modules::SaveGameGuide() { save("SaveGameGuide", gameGuide); }
void Modules::SaveDataMissions() { save("SaveDataMissions", dataMissionsUse); }
void Modules::SaveDataChallenge() { save("SaveDataChallenge", dataChallengeUse); }
void Modules::SaveDataMissionsOld() { save("SaveDataMissionsOld", dataMissionsOld); }
void Modules::SaveDataChallengeOld() { save("SaveDataChallengeOld", dataChallengeOld); }
void Modules::SaveNetworkNamePlay() { save("NetworkNamePlay", namePlayOnline); }
void Modules::SaveNetworkNameRoom() { save("NetworkNameRoom", nameRoomOnline); }
// The position in the text is the only thing that tells the three numbers apart, so their order
// must match the one in LoadDataSave.
void Modules::SaveBonusWinFirst() { save("SaveBonusWinFirst", text(bonusFirst) + ";" + text(bonusWin) + ";" + text(totalWin)); }
// Same layout rule as above: won, lost, failed.
void Modules::SaveRaceNow() { save("SaveRaceNow", text(winNow) + ";" + text(loseNow) + ";" + text(failNow)); }

void Modules::SaveSettingValue() {
  // The code table is read just below, even for an unknown index, so it has to be built first.
  AllLanguages::EnsureBuilt();
  const auto& codes = AllLanguages::listLangShort;
  const bool known = indexLanguage >= 0 && std::size_t(indexLanguage) < codes.size();
  // The language is stored as its short code, not as an index, so the player's choice survives a
  // reordered table. An index outside the table is stored as the first language.
  save("SaveSetLanguage", known ? codes[std::size_t(indexLanguage)] : codes[0]);
  save("SaveSetVolumeBG", text(volumeBackground));
  save("SaveSetVolumeAT", text(volumeAction));
  save("SaveReducedEffect", text(reducedEffect));
  save("SaveSkyEffect", text(skyEffect));
  save("SaveSensitivity", text(valueSensitivity));
  save("SaveCountryEnemy", text(countryEnemy));
  save("SaveCurvedWorld", text(curvedWorld));
}

// Takes the restart point from the running track into the hub and then the profile. Without a
// track the previous point stays.
void Modules::UpdateIndexRunTerrain() {
  TerrainController* terrain = TerrainController::Current();
  if (!terrain) return;
  // Four values travel in one vector: x is the type index, y the run index, z the run position and
  // w the hero position. A point of (2, 7, 12.5, 3.25) is saved as 2, 7, 12500 and 3250.
  const glm::vec4 point = terrain->GetPointRunTerrain();
  // A track with no chunk that may stand first keeps the restart point it had.
  if (std::nearbyint(point.y) < 0.0f) return;
  // Indexes arrive as floats and are rounded, because a plain cast would turn 6.9999 into 6.
  indexTypeTerrain = int(std::nearbyint(point.x));
  indexRunTerrain = int(std::nearbyint(point.y));
  pointRunTerrain = point.z;
  pointHeroTerrain = point.w;
  // Taken in the same call as the indexes, so that the codes and the position describe the same
  // stretch of track.
  listCodeTerrain = terrain->listCodeTerrain;
  // The savers read the hub's fields, so they run only after all five have been assigned.
  SaveIndexTypeTerrain();
  SaveIndexRunTerrain();
  SavePointRunTerrain();
  SavePointHeroTerrain();
  SaveCodeRunTerrain();
}

// Stores the local time as six plain numbers whose keys start with the given prefix, such as
// "GetSkisYear". LoadOldDateTime must be called with the same prefix.
void Modules::SaveNewDateTime(const std::string& firstSave) {
  const eng::LocalDateTime now = eng::Device::now();
  eng::Prefs& prefs = eng::prefs();
  prefs.setInt(firstSave + "Year", now.year);
  prefs.setInt(firstSave + "Month", now.month);
  prefs.setInt(firstSave + "Day", now.day);
  prefs.setInt(firstSave + "Hour", now.hour);
  prefs.setInt(firstSave + "Minute", now.minute);
  prefs.setInt(firstSave + "Second", now.second);
  // One commit after the six parts, so that a stamp is written as a whole.
  prefs.commit();
}

eng::LocalDateTime Modules::LoadOldDateTime(const std::string& firstSave) {
  // Read once, so that all the defaults below come from the same instant.
  const eng::LocalDateTime now = eng::Device::now();
  const eng::Prefs& prefs = eng::prefs();
  // A part that was never stored takes today's value, so a stamp that is missing altogether reads
  // as the present moment and no time appears to have passed. An impossible date such as 31
  // February gives no stamp at all.
  const auto stamp = eng::LocalDateTime::fromParts(
      prefs.getInt(firstSave + "Year", now.year), prefs.getInt(firstSave + "Month", now.month),
      prefs.getInt(firstSave + "Day", now.day), prefs.getInt(firstSave + "Hour", now.hour),
      prefs.getInt(firstSave + "Minute", now.minute), prefs.getInt(firstSave + "Second", now.second));
  // A stamp that is no real date (edited by hand) reads as "now", like a missing one.
  return stamp ? *stamp : now;
}
