#pragma once
// The search dialog: finds or makes a room of two, shows both avatars and counts 3, 2, 1, 0
// before the race. A search alone too long in the room it made leaves it and searches again, so
// two players who searched at the same moment still meet.
#include <utility>

#include "core/dialogs/dialog_back_key.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"
#include "engine/ui/label.h"

class MessageFindOpponent final : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> myAvatar;
  eng::Ref<eng::GameObject> enemyAvatar;
  eng::Ref<eng::GameObject> iconLoading;
  eng::Ref<eng::GameObject> numLoading;
  eng::Ref<eng::Label> textTitle;
  bool randomRoom = false;
  int countTime = 3;
  bool isClose = false;

  void onEnable() override;
  void update() override;

  void CallStart();
  void CheckRooms();
  void RunCountTime();
  void UpdateAvatarEnemy();
  void ButtonCloseBox();
  // ROOMS: the search ends (leaving any room) and the lobby opens.
  void ButtonOpenLobby();
  void SearchAgain();

  // From the match manager.
  void OnJoinRandomFailed();
  void OpponentLeft();
  // The race starts or the room is reset: the dialog goes at once, with its follow-ups.
  void Hide();

  // True once after the search left its own room to look again: that leave ends no search.
  bool TakeOwnLeave() { return std::exchange(leftToSearch_, false); }
  bool Counting() const { return counting_; }
  bool Searching() const;

 private:
  void ShowCount();
  void WaitAgain();

  DialogBackKey backKey_;
  bool counting_ = false;
  bool madeRoom_ = false;
  bool leftToSearch_ = false;  // the room it is in was made by this search
  int aloneChecks_ = 0;
  double lastConnect_ = -1e9;
};
