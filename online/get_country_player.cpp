/*
 * Settles which country code is stored for the player. start() makes sure there is one, guessing
 * from the language if need be, and then, if location is allowed, starts a routine that waits for
 * a fix, asks the geocoder and overwrites the code when the reply holds a valid one. A failure on
 * the way leaves the stored code alone. The geocoding field follows the routine from "waiting" to
 * "ended".
 */
#include "online/get_country_player.h"

#include "core/profile/save_load_data.h"
#include "engine/base/log.h"
#include "engine/net/http.h"
#include "engine/scene/class_registry.h"
#include "online/geocoder_answer.h"
#include "online/location_options.h"

using eng::SystemLanguage;

// The table is built at the first call and then kept, so the returned reference stays valid. The
// Unknown entry must remain: ToCountryCode fetches it with at(), which throws for a missing key.
const std::map<SystemLanguage, std::string>& GetCountryPlayer::COUTRY_CODES() {
  static const std::map<SystemLanguage, std::string> table{
      {SystemLanguage::Afrikaans, "ZA"},     {SystemLanguage::Arabic, "SA"},
      {SystemLanguage::Basque, "US"},        {SystemLanguage::Belarusian, "BY"},
      {SystemLanguage::Bulgarian, "BJ"},     {SystemLanguage::Catalan, "ES"},
      {SystemLanguage::Chinese, "CN"},       {SystemLanguage::Czech, "HK"},
      {SystemLanguage::Danish, "DK"},        {SystemLanguage::Dutch, "BE"},
      {SystemLanguage::English, "US"},       {SystemLanguage::Estonian, "EE"},
      {SystemLanguage::Faroese, "FU"},       {SystemLanguage::Finnish, "FI"},
      {SystemLanguage::French, "FR"},        {SystemLanguage::German, "DE"},
      {SystemLanguage::Greek, "JR"},         {SystemLanguage::Hebrew, "IL"},
      {SystemLanguage::Hungarian, "HU"},     {SystemLanguage::Icelandic, "IS"},
      {SystemLanguage::Indonesian, "ID"},    {SystemLanguage::Italian, "IT"},
      {SystemLanguage::Japanese, "JP"},      {SystemLanguage::Korean, "KR"},
      {SystemLanguage::Latvian, "LV"},       {SystemLanguage::Lithuanian, "LT"},
      {SystemLanguage::Norwegian, "NO"},     {SystemLanguage::Polish, "PL"},
      {SystemLanguage::Portuguese, "PT"},    {SystemLanguage::Romanian, "RO"},
      {SystemLanguage::Russian, "RU"},       {SystemLanguage::SerboCroatian, "SP"},
      {SystemLanguage::Slovak, "SK"},        {SystemLanguage::Slovenian, "SI"},
      {SystemLanguage::Spanish, "ES"},       {SystemLanguage::Swedish, "SE"},
      {SystemLanguage::Thai, "TH"},          {SystemLanguage::Turkish, "TR"},
      {SystemLanguage::Ukrainian, "UA"},     {SystemLanguage::Vietnamese, "VN"},
      {SystemLanguage::ChineseSimplified, "CN"}, {SystemLanguage::ChineseTraditional, "CN"},
      {SystemLanguage::Unknown, "Null"},
  };
  return table;
}

std::string GetCountryPlayer::ToCountryCode(SystemLanguage language) {
  const auto& table = COUTRY_CODES();
  const auto it = table.find(language);
  return it == table.end() ? table.at(SystemLanguage::Unknown) : it->second;
}

void GetCountryPlayer::start() {
  const std::string stored = SaveLoadData::LoadData(nameVarCodeCountry, true);
  // A code from an earlier start, the geocoder's too, is kept; only a missing one is guessed.
  if (stored.empty() || stored == "Null")
    SaveLoadData::SaveData(nameVarCodeCountry, ToCountryCode(eng::Device::systemLanguage()), true);
  // The guess is stored before the lookup begins, so a code is already there while the routine
  // waits or if it fails.
  if (eng::Device::locationEnabledByUser()) startRoutine(ReverseGeocoding());
}

// A coroutine spread over many frames, so the game goes on while it waits. Each way out sets
// geocoding to "ended" and has stopped the location service first.
eng::Routine GetCountryPlayer::ReverseGeocoding() {
  geocoding = "waiting";
  eng::Device::startLocation();
  // Counts one-second waits, so a fix is awaited for about 20 seconds at most.
  int remainingWait = 20;
  while (eng::Device::locationStatus() == eng::LocationStatus::initializing && remainingWait > 0) {
    co_await eng::WaitSeconds{1.0f};
    --remainingWait;
  }
  // remainingWait reaches 0 after the twentieth wait, and that counts as no fix whatever the
  // status then is.
  if (remainingWait < 1 || eng::Device::locationStatus() == eng::LocationStatus::failed) {
    eng::Device::stopLocation();
    geocoding = "ended";
    co_return;
  }
  // Both coordinates are read while the location service still runs; it is stopped right after,
  // before the network request.
  const double latitude = eng::Device::latitude();
  const double longitude = eng::Device::longitude();
  eng::Device::stopLocation();
  // With no geocoder address nothing is sent, and the code already stored stands.
  if (GeocoderBase().empty()) {
    geocoding = "ended";
    co_return;
  }
  // Where the player is stays out of the log.
  eng::log::info("country: asking the geocoder where the device is");
  geocoding = "asked";
  const eng::net::RequestPtr request = eng::net::get(GeocoderAddress(GeocoderBase(), latitude, longitude));
  while (!request->isDone()) co_await eng::NextFrame{};
  // Set before the reply is examined, so "ended" means that the request is over, not that a
  // country was found.
  geocoding = "ended";
  // Both tests are needed: a transfer can finish normally and still carry an HTTP error status.
  if (request->state() != eng::net::RequestState::finished || request->status() != 200) co_return;
  if (const auto code = CountryOfGeocoderAnswer(request->text())) SaveLoadData::SaveData(nameVarCodeCountry, *code, true);
}

ENG_REGISTER(GetCountryPlayer) {
  c.field("nameVarCodeCountry", &GetCountryPlayer::nameVarCodeCountry).field("geocoding", &GetCountryPlayer::geocoding);
}
