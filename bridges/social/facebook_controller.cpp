/*
 * Runs the player's dealings with the social network as a set of outstanding answers polled once
 * per frame. The public methods start a login, dialog or graph request and park it in login_,
 * awaited_ or pending_; update() takes out the finished ones and hands each to its handler. The
 * friends cycle starts with PostScore(true), which reads the player's own score; the handler of
 * that answer calls PostScore(false), which posts and leaves checkScore false, so that a later
 * GetScores() asks for the friends' list.
 */
#include "bridges/social/facebook_controller.h"

#include <nlohmann/json.hpp>

#include "bridges/social/social_names.h"
#include "core/hub/modules.h"
#include "core/pages/page_achievement.h"
#include "engine/base/log.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "multiplayer/race_avatars.h"

namespace {

FacebookController* gCurrent = nullptr;

// A member of a JSON object answer as text; empty for anything else.
std::string textMember(std::string_view body, const char* name) {
  // With exceptions turned off, a malformed body parses to a discarded value, which the
  // is_object() test below turns into an empty text.
  const auto json = nlohmann::json::parse(body, nullptr, false);
  if (!json.is_object() || !json.contains(name) || !json[name].is_string()) return {};
  return json[name].get<std::string>();
}

}  // namespace

FacebookController* FacebookController::Current() { return gCurrent; }

void FacebookController::awake() {
  // A second controller, as from a scene loaded again, destroys its own object and returns before
  // it can replace the survivor in Modules.
  if (gCurrent && gCurrent != this) {
    gameObject().world().destroy(&gameObject());
    return;
  }
  gCurrent = this;
  gameObject().world().keepThroughSceneLoads(&gameObject());
  Modules::facebookController = eng::Ref<eng::GameObject>(&gameObject());
  // A session that is already open produces no login answer, so the name and picture are asked for
  // here, without the reward.
  if (eng::social::isLoggedIn()) DealWithFBMenus(true);
}

void FacebookController::onDestroy() {
  // A duplicate destroyed by awake() also comes through here and must leave the survivor's pointer
  // alone.
  if (gCurrent == this) gCurrent = nullptr;
}

void FacebookController::FBlogin() {
  if (!eng::social::configured()) {
    eng::log::warning("social: the network is not set up (no --social-server or --social-client-id); no login");
    return;
  }
  login_ = eng::social::logIn({"user_friends", "public_profile", "email"});
}

void FacebookController::LoginReadCallback(const eng::social::Answer& result) {
  if (!result.ok) {
    eng::log::warning("social: login: {}", result.error);
    return;
  }
  // An answer without an error need not mean a session, so the login state is asked for
  // separately.
  const bool loggedIn = eng::social::isLoggedIn();
  if (loggedIn) {
    eng::log::info("FB is logged in");
    // The reward is paid only while the stored mark is "No"; setting it to "Yes" below keeps later
    // logins from paying again.
    if (Modules::bonusFacebook == "No") {
      Modules::totalCoin += 10000;
      Modules::SaveCoin();
      if (auto* page = Modules::containAchievement.get(); page && page->activeInHierarchy())
        if (auto* results = PageAchievement::Current(); results && results->textCoin)
          results->textCoin->setText(std::to_string(Modules::totalCoin));
      Modules::bonusFacebook = "Yes";
      Modules::SaveBonusFacebook();
    }
  } else {
    eng::log::info("FB is not logged in");
  }
  DealWithFBMenus(loggedIn);
}

void FacebookController::DealWithFBMenus(bool isLoggedIn) {
  if (isLoggedIn) SetInit();
}

void FacebookController::SetInit() {
  // Both answers are handled in a later update(), by which time fbID is set; DisplayProfilePic()
  // builds the avatar address from it.
  ask("/me?fields=first_name", Answer::name);
  ask("/me/picture?type=square&height=128&width=128", Answer::picture);
  Modules::fbID = eng::social::userId();
}

void FacebookController::ask(std::string_view path, Answer kind, eng::Ref<eng::GameObject> row) {
  pending_.push_back({eng::social::graph(path), kind, std::move(row)});
}

// With true this only reads the stored score; OnGetScore() then decides postNewScore and comes
// back with false to post.
void FacebookController::PostScore(bool check) {
  checkScore = check;
  if (check) {
    GetScores();
    return;
  }
  // With totalScore 1520.6 and oldScore 1400, postNewScore is true and 1521 is posted; with
  // postNewScore false, 1400 is posted again.
  const long long score = postNewScore ? std::llround(Modules::totalScore) : oldScore;
  lastPosted_ = score;
  pending_.push_back({eng::social::graph("/me/scores", "POST", {{"score", std::to_string(score)}}), Answer::post, {}});
}

void FacebookController::GetScores() {
  // Both requests share one answer kind, and OnGetScore() reads checkScore again to tell them
  // apart, so the flag has to keep its value until the answer is in.
  if (checkScore)
    ask("/" + eng::social::userId() + "/scores", Answer::scores);
  else
    ask("/app/scores?fields=score,user.limit(30)", Answer::scores);
}

void FacebookController::Await(eng::social::AnswerPtr answer, AnswerHandler done) {
  awaited_.emplace_back(std::move(answer), done);
}

void FacebookController::update() {
  if (login_ && login_->done) {
    // Moving the answer out first empties login_, so it is handled once and loginPending() is
    // already false during the callback.
    const auto result = std::move(login_);
    LoginReadCallback(*result);
  }
  std::vector<std::pair<eng::social::AnswerPtr, AnswerHandler>> answered;
  // Finished entries leave the list before any handler runs, because a handler that calls Await()
  // would otherwise grow the vector while it is being walked.
  std::erase_if(awaited_, [&answered](auto& entry) {
    if (!entry.first->done) return false;
    answered.push_back(std::move(entry));
    return true;
  });
  for (const auto& [answer, done] : answered) done(*answer);
  // Answers handled here may ask for more; those are taken up in a later frame.
  std::vector<Pending> arrived;
  std::erase_if(pending_, [&arrived](Pending& p) {
    if (!p.request->isDone()) return false;
    arrived.push_back(std::move(p));
    return true;
  });
  for (const Pending& p : arrived) Take(p);
}

void FacebookController::Take(const Pending& pending) {
  const eng::net::Request& result = *pending.request;
  switch (pending.kind) {
    case Answer::name: DisplayUsername(result); break;
    case Answer::picture: DisplayProfilePic(result); break;
    case Answer::post: OnPostScore(result); break;
    case Answer::scores: OnGetScore(result); break;
    case Answer::avatar: ShowAvatar(result, pending.row.get()); break;
  }
}

void FacebookController::DisplayUsername(const eng::net::Request& result) {
  const std::string name = PlainName(textMember(result.text(), "first_name"));
  // A name with nothing left after cleaning counts as missing, and fbName keeps its former value.
  if (result.state() != eng::net::RequestState::finished || name.empty()) {
    eng::log::warning("social: /me?fields=first_name: {}", result.error().empty() ? "no first_name" : result.error());
    return;
  }
  Modules::fbName = name;
}

void FacebookController::OnPostScore(const eng::net::Request& result) {
  eng::log::info("Post score {}", result.state() == eng::net::RequestState::finished ? result.text() : result.error());
  // Set after a failed post too: the flag says that the post was answered, not that it was
  // accepted.
  isPostDone = true;
}

ENG_REGISTER(FacebookController) {
  c.field("panelListFriend", &FacebookController::panelListFriend)
      .field("panelGetInfo", &FacebookController::panelGetInfo)
      .field("isPostDone", &FacebookController::isPostDone)
      .field("isGetDone", &FacebookController::isGetDone)
      .field("getEnemy", &FacebookController::getEnemy)
      .field("checkScore", &FacebookController::checkScore)
      .field("oldScore", &FacebookController::oldScore)
      .field("postNewScore", &FacebookController::postNewScore);
  c.method("FBlogin", &FacebookController::FBlogin)
      .method("SetInit", &FacebookController::SetInit)
      .method("PostScore", &FacebookController::PostScore)
      .method("GetScores", &FacebookController::GetScores);
}
