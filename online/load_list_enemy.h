#pragma once
// The run's opponents: at every run reset, in country mode, the best is posted and the country's
// board becomes the players the high-score marker races against.
#include "online/score_requester.h"

class LoadListEnemy : public ScoreRequester {
 public:
  void CallStart();
  // Once a second until the post is accepted, then the country board.
  void PostScoreWorld();

 protected:
  void OnScoreList(ScoreBoard board, std::optional<std::vector<ScoreRow>> rows) override;

 private:
  // The board is asked for once per reset.
  bool listAsked_ = false;
};

// Whether the text is a plain decimal number: digits only, at least one.
bool IsDigits(std::string_view text);
