/*
 * Shows the new best with the hero running in, then passes control on. CallStart fills the texts
 * and makes a fresh hero copy, update moves it to its mark frame by frame, and TapToContinue,
 * reached by a tap or the back key, leads to the mystery boxes or the results.
 */
#include "core/pages/page_high_score.h"

#include "core/behaviours/language_labels.h"
#include "core/hub/modules.h"
#include "core/hud/effect_up_score.h"
#include "core/pages/page_achievement.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "localisation/all_languages.h"
#include "progression/catalogue.h"
#include "progression/page_open_mystery_box.h"
#include "runner/hero_controller.h"

ENG_REGISTER(PageHighScore) {
  using P = PageHighScore;
  // speedMove has a floor of zero because update relies on a step that isn't negative.
  c.field("textHighScore", &P::textHighScore)
      .field("textTitleHighScore", &P::textTitleHighScore)
      .field("textTapToContinue", &P::textTapToContinue)
      .field("studio", &P::studio)
      .field("pointBeginHero", &P::pointBeginHero)
      .field("pointShowHero", &P::pointShowHero)
      .field("angleBeginHero", &P::angleBeginHero)
      .field("speedMove", &P::speedMove)
      .atLeast(0.0)
      .field("myHero", &P::myHero);
  c.method("CallStart", &P::CallStart)
      .method("ChangeAllLanguage", &P::ChangeAllLanguage)
      .method("TapToContinue", &P::TapToContinue);
}

void PageHighScore::ChangeAllLanguage() {
  AllLanguages::EnsureBuilt();
  using language_labels::FontList;
  language_labels::SetText(textTitleHighScore.get(), AllLanguages::otherNewHighScore, FontList::A);
  language_labels::SetText(textTapToContinue.get(), AllLanguages::otherTapContinue, FontList::A);
}

void PageHighScore::CallStart() {
  ChangeAllLanguage();
  CountUpTo(textHighScore.get(), Modules::totalScore);
  eng::World& world = gameObject().world();
  // The copy's shadow is its own child, so it goes with it.
  if (myHero) world.destroy(myHero.get());
  myHero = nullptr;
  const eng::Template* entry = catalogue::FindHero(Modules::codeHeroUse);
  eng::GameObject* parent = studio ? studio.get() : Modules::containHighScore.get();
  // Returning here leaves myHero null, and update then does nothing but watch the back key.
  if (!entry || !parent) return;
  eng::GameObject* copy = world.instantiate(*entry, pointBeginHero, glm::quat(glm::radians(angleBeginHero)), parent);
  Modules::SetLayer(copy, "Hero", true);
  HeroController* hero = copy->getComponent<HeroController>();
  hero->SetupShowMenu(1);
  hero->CallAniMenu(hero->aniRunNormal, 1.0f, true);
  myHero = copy;
}

void PageHighScore::update() {
  const eng::GameObject* root = gameObject().parent();
  if (backKey_.WentDown(root ? *root : gameObject())) {
    TapToContinue();
    return;
  }
  if (!myHero) return;
  eng::Transform& t = myHero->transform();
  const glm::vec3 to = pointShowHero - t.localPosition();
  const float step = speedMove * gameObject().world().clock().deltaTime();
  const float left = glm::length(to);
  // The last step lands on the mark exactly: at speed 3 and a 0.02 s frame the step is 0.06, so a
  // hero 0.05 away is put there instead of overshooting. The same test catches a distance of zero
  // before it can be used as a divisor.
  t.setLocalPosition(left <= step ? pointShowHero : t.localPosition() + to / left * step);
}

void PageHighScore::TapToContinue() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  // With boxes owned but no box page set, control falls through to the results.
  if (Modules::totalMysteryBox >= 1 && Modules::containOpenBox) {
    Modules::nextPageOpenBox = "ShowAchievement";
    Modules::containOpenBox->setActive(true);
    if (Modules::containHighScore) Modules::containHighScore->setActive(false);
    if (auto* box = Modules::containOpenBox->getComponentInChildren<PageOpenMysteryBox>()) box->CallStart();
    return;
  }
  if (!Modules::containAchievement) return;
  // The root has to be active before CallStart, which posts the score and goes on to the boards
  // only while it is.
  Modules::containAchievement->setActive(true);
  if (Modules::containHighScore) Modules::containHighScore->setActive(false);
  if (PageAchievement* results = PageAchievement::Current()) results->CallStart();
}
