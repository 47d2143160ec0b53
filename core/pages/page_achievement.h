#pragma once
// The results page: after a run the run's score and coins with the blinking double-coins offer,
// from the menu and the other pages' ranking buttons the player's totals; the hero in a pose; the
// four boards (friends, country, world, online race), each loaded from the score service after the
// page's post of the best is accepted; play, home and shop. Split by concern: page_achievement.cpp
// (opening, the buttons, double coins), page_achievement_boards.cpp (the post and the boards),
// page_achievement_friends.cpp (the friends tab),
// page_achievement_dump.cpp (the state dump's "results" section).
#include <glm/glm.hpp>
#include <vector>

#include "core/dialogs/dialog_back_key.h"
#include "engine/scene/field_traits.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "online/score_requester.h"

class PageAchievement : public ScoreRequester {
 public:
  // --- header
  eng::Ref<eng::Label> textKey, textCoin;            // the player's totals
  eng::Ref<eng::Label> textHighScore, textHighCoin;  // the score and coins shown, counted up
  // --- the hero, under `studio` (the page's own camera for models)
  eng::Ref<eng::GameObject> studio;
  glm::vec3 pointShowHero{0.0f};
  glm::vec3 scaleShowHero{1.0f};
  eng::Ref<eng::GameObject> mainCharacter;
  // --- the player's own row on the friends tab
  eng::Ref<eng::Picture> fbAvatar;
  eng::Ref<eng::Label> fbName, fbScore, fbIndex;
  // --- double coins
  eng::Ref<eng::Button> doubleCoin;
  glm::vec4 colorBlinkCoinA{1.0f};
  glm::vec4 colorBlinkCoinB{0.0f, 1.0f, 0.0f, 1.0f};
  glm::vec4 colorBlinkTextA{0.0f, 0.0f, 0.0f, 1.0f};
  glm::vec4 colorBlinkTextB{1.0f};
  // --- the boards
  eng::Template listTempFriend, listTempCountry, listTempWorld, listTempMultiplayer;
  eng::Ref<eng::GameObject> parentListFriend, parentListCountry, parentListWorld, parentListMultiplayer;
  glm::vec3 pointListFriend{0.0f}, pointListCountry{0.0f}, pointListWorld{0.0f}, pointListMultiplayer{0.0f};
  eng::Ref<eng::GameObject> panelTopCountry, panelTopWorld, panelTopMultiplayer;
  eng::Ref<eng::GameObject> panelFBLogin;
  eng::Ref<eng::GameObject> panelLoadingA, panelLoadingB, panelLoadingC, panelLoadingD;
  std::vector<eng::Ref<eng::Picture>> listAvatarCountry, listAvatarWorld, listAvatarMultiPlayer;
  // --- texts of the language table
  eng::Ref<eng::Label> textPlay, textScore, textDoubleCoin, textNoName;
  eng::Ref<eng::Label> textTopFriendA, textTopFriendB, textTopFriendC;
  eng::Ref<eng::Label> textTopCountryA, textTopCountryB, textTopCountryC;
  eng::Ref<eng::Label> textTopWorldA, textTopWorldB, textTopWorldC;
  eng::Ref<eng::Label> textTopMultiplayerA, textTopMultiplayerB, textTopMultiplayerC;
  eng::Ref<eng::Label> textLoginFB, textNoteBonus;
  eng::Ref<eng::Label> textLoadingA, textLoadingB, textLoadingC, textLoadingD;

  void CallStart();
  void ChangeAllLanguage();
  void ButtonPlayClick();
  void ButtonGoHomeClick();
  void ButtonShopClick();
  void ButtonTopFacebookClick();
  void ButtonTopCountryClick();
  void ButtonTopWorldClick();
  void ButtonTopMultiplayerClick();
  void ButtonLoginFacebook();
  // The friends tab (page_achievement_friends.cpp): the player's own row and the post of the best,
  // retried each second until logged in; the friends' scores, read once that post is done; the
  // social network's finished board moved into the tab (loading until then).
  void PostScoreFacebook();
  void GetScoreFacebook();
  void GetBoardScoreFacebook();
  void DoubleCoins();
  void CallReward(bool granted);
  void BlinkDoubleCoin();
  // Once a second until the post is accepted, then the three boards at once.
  void PostScoreWorld();

  // The page on the scene's results root, or null.
  static PageAchievement* Current();
  // Whether a run's result is on show and its double coins still unpaid.
  bool RewardOpen() const { return rewardOpen_; }
  // What stands on the page: "stun" (the pose after a run), "menu" (the hero idling) or empty.
  const char* HeroShown() const;

  void onEnable() override;
  void onDisable() override;
  void update() override;

 protected:
  void OnScoreList(ScoreBoard board, std::optional<std::vector<ScoreRow>> rows) override;

 private:
  bool resultsShown() const;
  void showHero(bool afterRun);
  void showLoadingPanels();
  void showLoading(eng::GameObject* panel);
  void setDoubleCoinColors(bool b);
  enum class Tab { show, hide, keep };
  void setTabs(Tab friends, Tab country, Tab world, Tab race);

  DialogBackKey backKey_;
  bool rewardOpen_ = false;
  bool heroAfterRun_ = false;
  bool friendBoard_ = false;  // the social network's board stands in the friends tab
};
