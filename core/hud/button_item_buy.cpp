/*
 * Handles the press of a boost button: it spends one boost of the kind in codeItem from the totals
 * in Modules, saves, redraws the number and starts the item on the hero. A head start must first
 * pass the tutorial's gate, while a score booster is refused as long as the tutorial runs.
 * AddForeDown only flags the sibling buttons, and each one's own update then does the sliding.
 */
#include "core/hud/button_item_buy.h"

#include "core/hub/modules.h"
#include "core/behaviours/slide_to.h"
#include "engine/anim/animator.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "localisation/all_languages.h"
#include "runner/guide_text.h"
#include "runner/hero_controller.h"

ENG_REGISTER(ButtonItemBuy) {
  c.field("codeItem", &ButtonItemBuy::codeItem);
  c.method("ClickButton", &ButtonItemBuy::ClickButton)
      .method("AddForeDown", &ButtonItemBuy::AddForeDown)
      .method("RemoveGuide", &ButtonItemBuy::RemoveGuide)
      .method("ShowLock", &ButtonItemBuy::ShowLock)
      .method("ShowNumber", &ButtonItemBuy::ShowNumber);
}

namespace {

constexpr float kDropSpeed = 900.0f;

HeroController* hero() {
  return Modules::mainCharacter ? Modules::mainCharacter->getComponent<HeroController>() : nullptr;
}

}  // namespace

void ButtonItemBuy::ClickButton() {
  Modules::PlayAudioClipFree(Modules::audioButton);
  if (Modules::statusGame != StatusGame::play) return;
  if (codeItem == "headStart")
    UseHeadStart();
  else if (codeItem == "scoreBooster")
    UseScoreBooster();
}

void ButtonItemBuy::UseHeadStart() {
  // PassGuide moves the tutorial on as it answers, so the hoverbike flag is tested before it: a
  // press refused for that flag leaves the tutorial step as it was.
  if (!Modules::allowUseHoverbike || !PassGuide() || Modules::totalHeadStart < 1) return;
  Modules::totalHeadStart -= 1;
  // Saved at once: the head start is spent even if the run is cut short.
  Modules::SaveHeadStart();
  ShowNumber(Modules::totalHeadStart);
  if (HeroController* h = hero()) h->RunFunctionItem(TypeItems::hoverbike, 0.0f, true);
  if (Modules::totalHeadStart < 1) Close();
}

void ButtonItemBuy::UseScoreBooster() {
  if (Modules::gameGuide == "YES" || Modules::totalScoreBooster < 1) return;
  Modules::totalScoreBooster -= 1;
  Modules::SaveScoreBooster();
  ShowNumber(Modules::totalScoreBooster);
  if (HeroController* h = hero()) h->RunFunctionItem(TypeItems::scoreBooster, 0.0f, true);
  if (Modules::totalScoreBooster < 1) Close();
}

bool ButtonItemBuy::PassGuide() {
  if (Modules::gameGuide != "YES") return true;
  // While the guide runs, a press at a step other than 5 changes nothing and spends nothing.
  if (Modules::stepGuide != 5) return false;
  Modules::stepGuide = 6;
  AllLanguages::EnsureBuilt();
  guide_text::Show(AllLanguages::playBeginMove);
  guide_text::ShowBoostPointer(false);
  Modules::gameGuide = "NO";
  Modules::SaveGameGuide();
  // The call is made by name a second later, so the text must match the name registered above.
  invoke("RemoveGuide", 1.0f);
  return true;
}

void ButtonItemBuy::Close() {
  if (auto* animator = gameObject().getComponent<eng::Animator>()) animator->setTrigger("TriClose");
}

void ButtonItemBuy::RemoveGuide() {
  if (HeroController* h = hero()) h->RemoveGuide();
}

void ButtonItemBuy::AddForeDown() {
  eng::GameObject* container = Modules::containButtonBuy.get();
  if (!container) return;
  for (int i = 0; i < container->childCount(); ++i) {
    auto* other = container->child(i)->getComponent<ButtonItemBuy>();
    // Buttons with this button's own code are passed over, this one included, so it does not drop
    // along with the others.
    if (other && other->codeItem != codeItem) other->dropping_ = true;
  }
}

void ButtonItemBuy::update() {
  // The target keeps the current x, so the button moves straight down to y 0. The flag stays set
  // after arrival, and later frames aim at the same point.
  if (dropping_) SlideTo(transform(), {transform().localPosition().x, 0.0f, 0.0f}, kDropSpeed);
}

void ButtonItemBuy::ShowLock(bool locked) {
  eng::GameObject* lock = gameObject().findChild("IconLock");
  if (!lock) return;
  // Only the picture is switched on the lock object itself, while its children are activated or
  // deactivated whole.
  if (auto* picture = lock->getComponent<eng::Picture>()) picture->setEnabled(locked);
  for (int i = 0; i < lock->childCount(); ++i) lock->child(i)->setActive(locked);
}

void ButtonItemBuy::ShowNumber(int total) {
  if (eng::GameObject* number = gameObject().findChild("Number"))
    if (auto* label = number->getComponent<eng::Label>()) label->setText(std::to_string(total));
}
