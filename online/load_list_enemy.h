#pragma once
// The run's opponents: at every run reset, in country mode, the best is posted and the country's
// board becomes the players the high-score marker races against; in friends mode the social
// network's friends cycle does it.
#include "online/score_requester.h"

class LoadListEnemy : public ScoreRequester {
 public:
  void CallStart();
  // Once a second until the post is accepted, then the country board.
  void PostScoreWorld();
  // Once a second until the player is logged in, then the own stored score is read (and the
  // better score posted after it).
  void PostScoreFBNew();
  // Once a second until that post is answered, then the friends' scores.
  void GetScoreFBNew();

 protected:
  void OnScoreList(ScoreBoard board, std::optional<std::vector<ScoreRow>> rows) override;

 private:
  // The board is asked for once per reset.
  bool listAsked_ = false;
};

// Whether the text is a plain decimal number: digits only, at least one.
bool IsDigits(std::string_view text);
