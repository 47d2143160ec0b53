#pragma once
// The game's side of the social network: the login and its one-time reward, the player's name and
// picture, and the friends cycle (own stored score read, the better score posted, the friends'
// scores turned into the friend board and, when asked, into the run's opponents). One object that
// survives scene loads; answers are taken up in update(), between frames.
#include <optional>
#include <string>
#include <vector>

#include "engine/net/request.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"
#include "engine/social/social.h"
#include <glm/vec3.hpp>

struct FriendScore {
  std::string id;
  std::string name;   // the user's whole name as the network sent it
  std::string score;  // the "score" member as text
};

class FacebookController : public eng::Behaviour {
 public:
  eng::Template panelListFriend;
  eng::Ref<eng::GameObject> panelGetInfo;
  bool isPostDone = false;
  bool isGetDone = false;
  bool getEnemy = true;
  bool checkScore = true;
  int oldScore = 0;
  bool postNewScore = true;
  std::vector<FriendScore> scoresList;

  // The one that woke first; null before.
  static FacebookController* Current();

  void awake() override;
  void onDestroy() override;
  void update() override;

  void FBlogin();
  void DealWithFBMenus(bool isLoggedIn);
  void SetInit();
  void PostScore(bool check);
  void GetScores();
  // The results page's friends tab: moves a finished board under `parent` at `point` and hides
  // the login and loading panels; false while there is no finished board.
  bool MountBoard(eng::GameObject* parent, const glm::vec3& point, eng::GameObject* panelFBLogin,
                  eng::GameObject* panelLoadingA);

  // Hands a dialog's answer to `done` when it comes; one that never comes is forgotten with the game.
  using AnswerHandler = void (*)(const eng::social::Answer&);
  void Await(eng::social::AnswerPtr answer, AnswerHandler done);

  // The last score posted, for the dump; nothing before the first post.
  std::optional<long long> lastPostedScore() const { return lastPosted_; }
  bool loginPending() const { return login_ != nullptr; }
  std::size_t dialogsAwaited() const { return awaited_.size(); }

 private:
  enum class Answer { name, picture, post, scores, avatar };
  struct Pending {
    eng::net::RequestPtr request;
    Answer kind;
    eng::Ref<eng::GameObject> row;  // the board row an avatar goes to
  };

  void ask(std::string_view path, Answer kind, eng::Ref<eng::GameObject> row = {});
  void LoginReadCallback(const eng::social::Answer& result);
  void Take(const Pending& pending);
  void DisplayUsername(const eng::net::Request& result);
  void DisplayProfilePic(const eng::net::Request& result);
  void OnPostScore(const eng::net::Request& result);
  void OnGetScore(const eng::net::Request& result);
  void ShowAvatar(const eng::net::Request& result, eng::GameObject* row);

  eng::social::AnswerPtr login_;
  std::vector<std::pair<eng::social::AnswerPtr, AnswerHandler>> awaited_;
  std::vector<Pending> pending_;
  std::optional<long long> lastPosted_;
};

// The "data" array of a score answer; empty for an answer that is not a JSON object with one.
// Entries that are not objects are skipped; a missing member reads as an empty text.
std::vector<FriendScore> DeserializeScores(std::string_view response);
// "/ID/picture", with "?g" and then "&width=", "&height=", "&type=" for those given.
std::string GetPictureURL(std::string_view facebookID, std::optional<int> width = std::nullopt,
                          std::optional<int> height = std::nullopt, std::string_view type = {});
