/*
 * Opens and runs the results page. CallStart is the entry: it picks the run's result or the
 * player's totals, fills the header, places the hero, then starts posting the best if the page is
 * active. The posting goes on through timed calls, PostScoreWorld waiting for statusPost and the
 * friends pair retrying on their own, while update polls the back key and mounts the friend board.
 * The double-coins offer hangs on rewardOpen_: CallStart opens it after a run, and CallReward
 * closes it on payment. The page root must be active before CallStart, because resultsShown gates
 * the posts.
 */
#include "core/pages/page_achievement.h"

#include <cmath>
#include <string>

#include "core/behaviours/language_labels.h"
#include "core/hub/modules.h"
#include "core/hud/effect_up_score.h"
#include "core/pages/page_return.h"
#include "core/pages/result_pose.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "localisation/all_languages.h"
#include "progression/catalogue.h"
#include "progression/page_shop_items.h"
#include "bridges/ad_controller.h"
#include "bridges/social/facebook_controller.h"
#include "engine/social/social.h"
#include "runner/hero_controller.h"

ENG_REGISTER(PageAchievement) {
  using P = PageAchievement;
  c.inherits<ScoreRequester>()
      .field("textKey", &P::textKey)
      .field("textCoin", &P::textCoin)
      .field("textHighScore", &P::textHighScore)
      .field("textHighCoin", &P::textHighCoin)
      .field("studio", &P::studio)
      .field("pointShowHero", &P::pointShowHero)
      .field("scaleShowHero", &P::scaleShowHero)
      .field("mainCharacter", &P::mainCharacter)
      .field("fbAvatar", &P::fbAvatar)
      .field("fbName", &P::fbName)
      .field("fbScore", &P::fbScore)
      .field("fbIndex", &P::fbIndex)
      .field("doubleCoin", &P::doubleCoin)
      .field("colorBlinkCoinA", &P::colorBlinkCoinA)
      .field("colorBlinkCoinB", &P::colorBlinkCoinB)
      .field("colorBlinkTextA", &P::colorBlinkTextA)
      .field("colorBlinkTextB", &P::colorBlinkTextB)
      .field("listTempFriend", &P::listTempFriend)
      .field("listTempCountry", &P::listTempCountry)
      .field("listTempWorld", &P::listTempWorld)
      .field("listTempMultiplayer", &P::listTempMultiplayer)
      .field("parentListFriend", &P::parentListFriend)
      .field("parentListCountry", &P::parentListCountry)
      .field("parentListWorld", &P::parentListWorld)
      .field("parentListMultiplayer", &P::parentListMultiplayer)
      .field("pointListFriend", &P::pointListFriend)
      .field("pointListCountry", &P::pointListCountry)
      .field("pointListWorld", &P::pointListWorld)
      .field("pointListMultiplayer", &P::pointListMultiplayer)
      .field("panelTopCountry", &P::panelTopCountry)
      .field("panelTopWorld", &P::panelTopWorld)
      .field("panelTopMultiplayer", &P::panelTopMultiplayer)
      .field("panelFBLogin", &P::panelFBLogin)
      .field("panelLoadingA", &P::panelLoadingA)
      .field("panelLoadingB", &P::panelLoadingB)
      .field("panelLoadingC", &P::panelLoadingC)
      .field("panelLoadingD", &P::panelLoadingD)
      .field("listAvatarCountry", &P::listAvatarCountry)
      .field("listAvatarWorld", &P::listAvatarWorld)
      .field("listAvatarMultiPlayer", &P::listAvatarMultiPlayer)
      .field("textPlay", &P::textPlay)
      .field("textScore", &P::textScore)
      .field("textDoubleCoin", &P::textDoubleCoin)
      .field("textNoName", &P::textNoName)
      .field("textTopFriendA", &P::textTopFriendA)
      .field("textTopFriendB", &P::textTopFriendB)
      .field("textTopFriendC", &P::textTopFriendC)
      .field("textTopCountryA", &P::textTopCountryA)
      .field("textTopCountryB", &P::textTopCountryB)
      .field("textTopCountryC", &P::textTopCountryC)
      .field("textTopWorldA", &P::textTopWorldA)
      .field("textTopWorldB", &P::textTopWorldB)
      .field("textTopWorldC", &P::textTopWorldC)
      .field("textTopMultiplayerA", &P::textTopMultiplayerA)
      .field("textTopMultiplayerB", &P::textTopMultiplayerB)
      .field("textTopMultiplayerC", &P::textTopMultiplayerC)
      .field("textLoginFB", &P::textLoginFB)
      .field("textNoteBonus", &P::textNoteBonus)
      .field("textLoadingA", &P::textLoadingA)
      .field("textLoadingB", &P::textLoadingB)
      .field("textLoadingC", &P::textLoadingC)
      .field("textLoadingD", &P::textLoadingD);
  // The timed calls name their targets by string, as the blink and PostScoreWorld do in CallStart,
  // and those strings are the names registered here, so a rename has to change both.
  c.method("CallStart", &P::CallStart)
      .method("ChangeAllLanguage", &P::ChangeAllLanguage)
      .method("ButtonPlayClick", &P::ButtonPlayClick)
      .method("ButtonGoHomeClick", &P::ButtonGoHomeClick)
      .method("ButtonShopClick", &P::ButtonShopClick)
      .method("ButtonTopFacebookClick", &P::ButtonTopFacebookClick)
      .method("ButtonTopCountryClick", &P::ButtonTopCountryClick)
      .method("ButtonTopWorldClick", &P::ButtonTopWorldClick)
      .method("ButtonTopMultiplayerClick", &P::ButtonTopMultiplayerClick)
      .method("ButtonLoginFacebook", &P::ButtonLoginFacebook)
      .method("DoubleCoins", &P::DoubleCoins)
      .method("CallReward", &P::CallReward)
      .method("BlinkDoubleCoin", &P::BlinkDoubleCoin)
      .method("PostScoreWorld", &P::PostScoreWorld)
      .method("PostScoreFacebook", &P::PostScoreFacebook)
      .method("GetScoreFacebook", &P::GetScoreFacebook);
}

namespace {

void write(const eng::Ref<eng::Label>& label, long long value) {
  if (label) label->setText(std::to_string(value));
}

}  // namespace

// Looked up afresh on each call, from the results root downwards. The result is null without a
// root or without a page under it, so callers have to test it.
PageAchievement* PageAchievement::Current() {
  return Modules::containAchievement ? Modules::containAchievement->getComponentInChildren<PageAchievement>() : nullptr;
}

bool PageAchievement::resultsShown() const {
  return Modules::containAchievement && Modules::containAchievement->activeInHierarchy();
}

void PageAchievement::ChangeAllLanguage() {
  AllLanguages::EnsureBuilt();
  using language_labels::FontList;
  using language_labels::SetText;
  SetText(textPlay.get(), AllLanguages::menuPlay, FontList::A);
  SetText(textScore.get(), AllLanguages::topScore, FontList::A);
  SetText(textDoubleCoin.get(), AllLanguages::topDoubleCoin, FontList::A);
  SetText(textNoName.get(), AllLanguages::topNoName, FontList::A);
  for (const auto& label : {textTopFriendA, textTopFriendB, textTopFriendC})
    SetText(label.get(), AllLanguages::topTopFriend, FontList::A);
  for (const auto& label : {textTopCountryA, textTopCountryB, textTopCountryC})
    SetText(label.get(), AllLanguages::topTopCountry, FontList::A);
  for (const auto& label : {textTopWorldA, textTopWorldB, textTopWorldC})
    SetText(label.get(), AllLanguages::topTopWorld, FontList::A);
  for (const auto& label : {textTopMultiplayerA, textTopMultiplayerB, textTopMultiplayerC})
    SetText(label.get(), AllLanguages::topTopMultiplayer, FontList::A);
  for (const auto& label : {textLoadingA, textLoadingB, textLoadingC, textLoadingD})
    SetText(label.get(), AllLanguages::topLoading, FontList::A);
  SetText(textLoginFB.get(), AllLanguages::topLoginFacebook, FontList::A);
  // This note is joined from two table entries around a fixed number, so it can't go through
  // SetText with one entry; the font is set on its own and the pieces are put together here.
  if (textNoteBonus) {
    language_labels::SetFont(textNoteBonus.get(), FontList::A);
    textNoteBonus->setText(language_labels::TextOf(AllLanguages::topNoteGetStart) + " 10000 " +
                           language_labels::TextOf(AllLanguages::topNoteGetEnd));
  }
}

// Shows the totals unless showScorePlay marks a fresh run, in which case score and coins are
// replaced by the run's own and the offer opens. With a best of 5000 and a run of 1200, the page
// opened after the run counts up to 1200; opened again from the menu it counts up to 5000.
void PageAchievement::CallStart() {
  ChangeAllLanguage();
  float score = Modules::totalScore;
  int coins = Modules::totalCoin;
  cancelInvoke("BlinkDoubleCoin");
  const bool afterRun = Modules::showScorePlay;
  rewardOpen_ = afterRun;
  if (afterRun) {
    score = Modules::scorePlayer;
    coins = Modules::coinPlayer;
    if (doubleCoin) doubleCoin->setInteractable(true);
    invokeRepeating("BlinkDoubleCoin", 0.0f, 0.5f);
  } else {
    setDoubleCoinColors(false);
    if (doubleCoin) doubleCoin->setInteractable(false);
  }
  write(textKey, Modules::totalKey);
  write(textCoin, Modules::totalCoin);
  CountUpTo(textHighScore.get(), score);
  CountUpTo(textHighCoin.get(), float(coins));
  // The player's row on the friends tab carries the best even when the header shows a run's score.
  // The float is rounded to the nearest whole number, so 1234.6 reads 1235.
  write(fbScore, std::llround(Modules::totalScore));
  showHero(afterRun);
  // Used up here: the flag was read into afterRun above, and clearing it makes the next opening
  // show totals and keeps the same run from offering its coins twice.
  Modules::showScorePlay = false;
  showLoadingPanels();
  GetBoardScoreFacebook();
  if (resultsShown()) {
    // Cleared before the post starts, because PostScoreWorld waits on this flag. Left true from an
    // earlier visit, it would let the first tick load the boards before this post is answered.
    statusPost = false;
    startRoutine(PostScore());
    invokeRepeating("PostScoreWorld", 0.0f, 1.0f);
    // The friends cycle: post the best, read the friends' scores, hand the board over.
    PostScoreFacebook();
    GetScoreFacebook();
  }
}

// Replaces the hero copy: the old one is destroyed first, so the page holds one at most, and
// heroAfterRun_ keeps which kind was asked for. With no parent, or no catalogue entry for the hero
// in use, mainCharacter stays null.
void PageAchievement::showHero(bool afterRun) {
  eng::World& world = gameObject().world();
  if (mainCharacter) world.destroy(mainCharacter.get());
  mainCharacter = nullptr;
  heroAfterRun_ = afterRun;
  eng::GameObject* parent = studio ? studio.get() : Modules::containAchievement.get();
  if (!parent) return;
  eng::GameObject* copy = nullptr;
  if (afterRun) {
    copy = ShowResultPose(parent, ResultPose::stun);
  } else if (const eng::Template* entry = catalogue::FindHero(Modules::codeHeroUse)) {
    copy = world.instantiate(*entry, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), parent);
    Modules::SetLayer(copy, "Hero", true);
    HeroController* hero = copy->getComponent<HeroController>();
    hero->SetupShowMenu(2);
    hero->CallAniMenu(hero->aniIdleMenu, 1.0f, true);
  }
  if (!copy) return;
  copy->transform().setLocalPosition(pointShowHero);
  copy->transform().setLocalScale(scaleShowHero);
  copy->transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
  mainCharacter = copy;
}

const char* PageAchievement::HeroShown() const {
  if (!mainCharacter) return "";
  return heroAfterRun_ ? "stun" : "menu";
}

void PageAchievement::setDoubleCoinColors(bool b) {
  if (!doubleCoin) return;
  if (auto* picture = doubleCoin->gameObject().getComponent<eng::Picture>())
    picture->setColor(b ? colorBlinkCoinB : colorBlinkCoinA);
  if (textDoubleCoin) textDoubleCoin->setColor(b ? colorBlinkTextB : colorBlinkTextA);
}

// The picture's present colour is the only state of the blink: A turns to B, and anything else
// turns to A. With the default colours white becomes green, then white again, one change per half
// second. Without a picture the argument is false, so the text stays on its colour A.
void PageAchievement::BlinkDoubleCoin() {
  const auto* picture = doubleCoin ? doubleCoin->gameObject().getComponent<eng::Picture>() : nullptr;
  setDoubleCoinColors(picture && picture->color() == colorBlinkCoinA);
}

void PageAchievement::DoubleCoins() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  // rewardOpen_ isn't cleared here, so a video that ends without a grant leaves the offer open for
  // another try.
  if (!rewardOpen_) return;
  Modules::itemBonusViewAds = "DoubleCoins";
  // The answer may come when the page is gone, so the callback holds a Ref and tests it instead of
  // keeping a bare pointer.
  Modules::RequestRewardedVideo([page = eng::Ref<PageAchievement>(this)](bool granted) {
    if (page) page->CallReward(granted);
  });
}

void PageAchievement::CallReward(bool granted) {
  // One payment per result, and only while that result is on show.
  if (!granted || !rewardOpen_ || !resultsShown()) return;
  // Closed before the coins are added, so a second granted answer, say from two quick taps, stops
  // at the test above.
  rewardOpen_ = false;
  // With 1000 coins in total and 120 from the run, the total becomes 1120 and the run's counter
  // climbs to 240. coinPlayer itself stays 120.
  Modules::totalCoin += Modules::coinPlayer;
  // Saved at once: a game closed right after the video keeps the coins it paid for.
  Modules::SaveCoin();
  write(textCoin, Modules::totalCoin);
  CountUpTo(textHighCoin.get(), 2.0f * float(Modules::coinPlayer));
  cancelInvoke("BlinkDoubleCoin");
  setDoubleCoinColors(false);
  if (doubleCoin) doubleCoin->setInteractable(false);
}

// Each caller states what happens to all four lists. Tab::keep leaves a container's active state
// as it is, and an unset container is skipped.
void PageAchievement::setTabs(Tab friends, Tab country, Tab world, Tab race) {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  const std::pair<eng::GameObject*, Tab> tabs[] = {{parentListFriend.get(), friends},
                                                   {parentListCountry.get(), country},
                                                   {parentListWorld.get(), world},
                                                   {parentListMultiplayer.get(), race}};
  for (const auto& [container, tab] : tabs)
    if (container && tab != Tab::keep) container->setActive(tab == Tab::show);
}

void PageAchievement::ButtonTopFacebookClick() {
  setTabs(Tab::show, Tab::hide, Tab::keep, Tab::hide);
  GetBoardScoreFacebook();
}
// None of the four tab handlers hides the world list: the other three leave it as it was, and its
// own button shows it.
void PageAchievement::ButtonTopCountryClick() { setTabs(Tab::hide, Tab::show, Tab::keep, Tab::hide); }
void PageAchievement::ButtonTopWorldClick() { setTabs(Tab::hide, Tab::hide, Tab::show, Tab::keep); }
void PageAchievement::ButtonTopMultiplayerClick() { setTabs(Tab::hide, Tab::hide, Tab::keep, Tab::show); }

void PageAchievement::ButtonLoginFacebook() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  if (FacebookController* social = FacebookController::Current()) social->FBlogin();
}

void PageAchievement::ButtonPlayClick() { page_return::Play(Modules::containAchievement.get()); }

void PageAchievement::ButtonGoHomeClick() { page_return::GoHome(Modules::containAchievement.get()); }

// Without a shop root the click only sounds and the page stays. Hiding the results root also
// disables this page, which ends its timed calls through onDisable.
void PageAchievement::ButtonShopClick() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  if (!Modules::containShopItem) return;
  Modules::containShopItem->setActive(true);
  if (Modules::containAchievement) Modules::containAchievement->setActive(false);
  if (PageShopItems* shop = PageShopItems::Current()) shop->CallStart();
}

void PageAchievement::onEnable() {
  backKey_.Shown();
  ADController::instance().OnPanelCha();
}

void PageAchievement::onDisable() {
  // The page's delayed calls end with it; a post in flight still finishes and settles its counters.
  cancelInvoke();
}

void PageAchievement::update() {
  // The page is its root, the camera's parent: other pages are its siblings.
  const eng::GameObject* root = gameObject().parent();
  if (backKey_.WentDown(root ? *root : gameObject())) {
    // Leaves update straight afterwards, so no board is mounted on a page being left.
    ButtonGoHomeClick();
    return;
  }
  // The friend board is finished by the social network whenever its answers come.
  if (parentListFriend && parentListFriend->activeSelf()) GetBoardScoreFacebook();
}
