#include "core/pages/page_achievement.h"

#include <cmath>
#include <string>

#include "core/behaviours/language_labels.h"
#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"
#include "core/pages/page_return.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "localisation/all_languages.h"

ENG_REGISTER(PageAchievement) {
  c.field("textKey", &PageAchievement::textKey)
      .field("textCoin", &PageAchievement::textCoin)
      .field("textHighScore", &PageAchievement::textHighScore)
      .field("textHighCoin", &PageAchievement::textHighCoin)
      .field("textPlay", &PageAchievement::textPlay)
      .field("textScore", &PageAchievement::textScore)
      .field("panelNewBest", &PageAchievement::panelNewBest)
      .field("textNewBest", &PageAchievement::textNewBest)
      .field("newBest", &PageAchievement::newBest);
  c.method("CallStart", &PageAchievement::CallStart)
      .method("ChangeAllLanguage", &PageAchievement::ChangeAllLanguage)
      .method("ButtonPlayClick", &PageAchievement::ButtonPlayClick)
      .method("ButtonGoHomeClick", &PageAchievement::ButtonGoHomeClick);
}

namespace {

void write(const eng::Ref<eng::Label>& label, long long value) {
  if (label) label->setText(std::to_string(value));
}

}  // namespace

void PageAchievement::ChangeAllLanguage() {
  AllLanguages::EnsureBuilt();
  using language_labels::FontList;
  language_labels::SetText(textPlay.get(), AllLanguages::menuPlay, FontList::A);
  language_labels::SetText(textScore.get(), AllLanguages::topScore, FontList::A);
  language_labels::SetText(textNewBest.get(), AllLanguages::otherNewHighScore, FontList::A);
}

void PageAchievement::CallStart() {
  ChangeAllLanguage();
  float score = Modules::totalScore;
  int coins = Modules::totalCoin;
  newBest = false;
  if (Modules::showScorePlay) {
    score = Modules::scorePlayer;
    coins = Modules::coinPlayer;
    const PageMainGame* page = PageMainGame::Current();
    newBest = page && Modules::scorePlayer > page->BestBeforeRun();
  }
  write(textKey, Modules::totalKey);
  write(textCoin, Modules::totalCoin);
  write(textHighScore, std::llround(score));
  write(textHighCoin, coins);
  if (panelNewBest) panelNewBest->setActive(newBest);
  Modules::showScorePlay = false;
}

void PageAchievement::onEnable() { backKey_.Shown(); }

void PageAchievement::update() {
  // The page is its root, the camera's parent: other pages are its siblings.
  const eng::GameObject* root = gameObject().parent();
  if (backKey_.WentDown(root ? *root : gameObject())) ButtonGoHomeClick();
}

void PageAchievement::ButtonPlayClick() { page_return::Play(Modules::containAchievement.get()); }

void PageAchievement::ButtonGoHomeClick() { page_return::GoHome(Modules::containAchievement.get()); }
