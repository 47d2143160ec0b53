#pragma once
// What every owner of score requests shares (the results page, the run-opponent loader, the lobby
// ranking): the post of the best with the race counters, and the three top lists. Each owner keeps
// its own `statusPost` and hears of each list through OnScoreList.
#include <optional>
#include <string>
#include <vector>

#include "engine/net/form.h"
#include "engine/scene/behaviour.h"
#include "engine/time/routine.h"
#include "online/score_rows.h"

// The key the player's country code is kept under, scrambled.
inline constexpr const char* kCodeCountryKey = "CodeCountry";

enum class ScoreBoard { country, world, race };

// "table" first, then the given fields, as every score script expects them.
eng::net::FormFields ScoreForm(eng::net::FormFields fields);
// The stored country code, or "Null" while there is none.
std::string StoredCountry();
// The nearest integer, halves to the even one.
long long RoundHalfEven(double value);

class ScoreRequester : public eng::Behaviour {
 public:
  bool statusPost = false;

  eng::Routine PostScore();
  eng::Routine GetScore();
  eng::Routine GetScoreCountry();
  eng::Routine GetDataMultiplayer();

 protected:
  // Nothing when the service sent no list ("null", an empty body, a failed request).
  virtual void OnScoreList(ScoreBoard board, std::optional<std::vector<ScoreRow>> rows);
  // Called when the answer to PostScore is in, accepted or not.
  virtual void OnScorePosted() {}

 private:
  eng::Routine DownloadList(ScoreBoard board, std::string link, eng::net::FormFields fields);
};
