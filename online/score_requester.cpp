#include "online/score_requester.h"

#include <cmath>

#include "core/hub/modules.h"
#include "core/profile/save_load_data.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "engine/scene/class_registry.h"
#include "online/race_counters.h"
#include "online/score_traffic.h"
#include "online/score_wait.h"

eng::net::FormFields ScoreForm(eng::net::FormFields fields) {
  fields.insert(fields.begin(), {"table", "useCorvane"});
  return fields;
}

std::string StoredCountry() {
  const std::string code = SaveLoadData::LoadData(kCodeCountryKey, true);
  return code.empty() ? "Null" : code;
}

long long RoundHalfEven(double value) { return static_cast<long long>(std::nearbyint(value)); }

namespace {

// Built outside the routine: GCC 12 mishandles a braced list of temporaries in a coroutine's body.
eng::net::FormFields PostFields(const std::string& idUser, const RaceIncrements& sent) {
  return ScoreForm({
      {"idUser", idUser},
      {"name", Modules::fbName},
      {"avatar", Modules::fbLinkAvatar.empty() ? std::string("Null") : Modules::fbLinkAvatar},
      {"score", std::to_string(RoundHalfEven(Modules::totalScore))},
      {"country", StoredCountry()},
      {"win", std::to_string(sent.win)},
      {"lose", std::to_string(sent.lose)},
      {"fail", std::to_string(sent.fail)},
  });
}

// What a post in flight holds of the race counters: subtracted when the post is accepted and given
// back in every other case, also when the routine is ended before its answer (its page hidden, a
// new run's reset), so nothing stays held for a post that no longer waits.
class HeldIncrements {
 public:
  explicit HeldIncrements(const RaceIncrements& sent) : sent_(sent) {}
  HeldIncrements(const HeldIncrements&) = delete;
  HeldIncrements& operator=(const HeldIncrements&) = delete;
  ~HeldIncrements() {
    if (!settled_) ReleaseRaceIncrements(sent_);
  }
  const RaceIncrements& sent() const { return sent_; }
  void settle(bool accepted) {
    accepted ? CommitRaceIncrements(sent_) : ReleaseRaceIncrements(sent_);
    settled_ = true;
  }

 private:
  RaceIncrements sent_;
  bool settled_ = false;
};

}  // namespace

eng::Routine ScoreRequester::PostScore() {
  const std::string& idUser = eng::Device::uniqueId();
  if (idUser == "Null") {
    statusPost = true;
    co_return;
  }
  HeldIncrements held(ReserveRaceIncrements());
  const eng::net::FormFields fields = PostFields(idUser, held.sent());
  RecordScorePost(fields);
  const eng::net::RequestPtr request = eng::net::postForm(Modules::linkPost, fields);
  float elapsed = 0.0f;
  while (KeepPolling(*request, elapsed)) co_await eng::WaitSeconds{Modules::requestTime};
  while (!request->isDone()) co_await eng::NextFrame{};
  RecordScoreAnswer(request->text());
  // Exactly "Done": a trailing line feed or a server's error page is not an acceptance.
  statusPost = request->state() == eng::net::RequestState::finished && request->text() == "Done";
  held.settle(statusPost);
  // What was posted leaves the profile too; what came since stays kept.
  const RaceIncrements& sent = held.sent();
  if (statusPost && (sent.win != 0 || sent.lose != 0 || sent.fail != 0)) Modules::SaveRaceNow();
  OnScorePosted();
}

eng::Routine ScoreRequester::GetScore() {
  return DownloadList(ScoreBoard::world, Modules::linkGet, ScoreForm({{"limit", "30"}}));
}

eng::Routine ScoreRequester::GetScoreCountry() {
  return DownloadList(ScoreBoard::country, Modules::linkGetCountry,
                      ScoreForm({{"limit", "30"}, {"country", StoredCountry()}}));
}

eng::Routine ScoreRequester::GetDataMultiplayer() {
  return DownloadList(ScoreBoard::race, Modules::linkGetDataMultiplayer, ScoreForm({{"limit", "30"}}));
}

eng::Routine ScoreRequester::DownloadList(ScoreBoard board, std::string link, eng::net::FormFields fields) {
  const eng::net::RequestPtr request = eng::net::postForm(std::move(link), std::move(fields));
  float elapsed = 0.0f;
  while (KeepPolling(*request, elapsed)) co_await eng::WaitSeconds{Modules::requestTime};
  while (!request->isDone()) co_await eng::NextFrame{};
  // A server error's page is not a list.
  const bool answered = request->state() == eng::net::RequestState::finished && request->status() == 200;
  OnScoreList(board, answered ? ParseScoreList(request->text()) : std::nullopt);
}

void ScoreRequester::OnScoreList(ScoreBoard, std::optional<std::vector<ScoreRow>>) {}

ENG_REGISTER(ScoreRequester) { c.field("statusPost", &ScoreRequester::statusPost); }
