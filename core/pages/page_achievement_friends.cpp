// The results page's friends tab, driving the social network's friends cycle in its order: the
// post of the best (after showing the player's own row), the read of the friends' scores once that
// post is done, and the hand-over of the finished board. The first two retry each second by
// themselves, so opening the page before the login finishes still fills the tab afterwards.
#include <cmath>
#include <string>

#include "bridges/social/facebook_controller.h"
#include "core/hub/modules.h"
#include "core/pages/page_achievement.h"
#include "engine/scene/game_object.h"
#include "engine/social/social.h"
#include "multiplayer/race_avatars.h"

void PageAchievement::PostScoreFacebook() {
  FacebookController* social = FacebookController::Current();
  if (!social) return;
  if (!eng::social::isLoggedIn()) {
    invoke("PostScoreFacebook", 1.0f);
    return;
  }
  race_avatars::Show(fbAvatar.get(), race_avatars::fbMyAvatar);
  if (fbName) fbName->setText(Modules::fbName);
  if (fbScore) fbScore->setText(std::to_string(std::llround(Modules::totalScore)));
  if (fbIndex) fbIndex->setText("1");
  social->PostScore(true);
}

void PageAchievement::GetScoreFacebook() {
  FacebookController* social = FacebookController::Current();
  if (!social) return;
  if (!social->isPostDone) {
    invoke("GetScoreFacebook", 1.0f);
    return;
  }
  social->GetScores();
  social->isPostDone = false;
}

void PageAchievement::GetBoardScoreFacebook() {
  const bool loggedIn = eng::social::isLoggedIn();
  if (panelFBLogin && loggedIn) panelFBLogin->setActive(false);
  // Called every frame while the tab shows: the loading text starts once, not again each frame.
  if (panelLoadingA && loggedIn && !friendBoard_ && !panelLoadingA->activeSelf()) showLoading(panelLoadingA.get());
  FacebookController* social = FacebookController::Current();
  if (!social || !parentListFriend) return;
  // The board goes into the tab's clipped area under the player's own row.
  eng::GameObject* area = parentListFriend->findChild("Board");
  if (social->MountBoard(area ? area : parentListFriend.get(), pointListFriend, panelFBLogin.get(), panelLoadingA.get()))
    friendBoard_ = true;
}
