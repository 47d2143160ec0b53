#include "core/hud/panel_show_use_item.h"

#include <cmath>

#include "core/hub/modules.h"
#include "core/behaviours/slide_to.h"
#include "engine/anim/animator.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "runner/hero_controller.h"

// The duration is drawn in code (ResetTime takes a pair, which no named call carries), so only the
// calls that take nothing or a flag are reachable by name.
ENG_REGISTER(PanelShowUseItem) {
  c.field("numberSlot", &PanelShowUseItem::numberSlot)
      .field("codeItemNow", &PanelShowUseItem::codeItemNow)
      .field("timeUseItem", &PanelShowUseItem::timeUseItem)
      .field("totalTime", &PanelShowUseItem::totalTime)
      .field("runTimeCool", &PanelShowUseItem::runTimeCool)
      .field("imgProgressBar", &PanelShowUseItem::imgProgressBar)
      .field("handleContent", &PanelShowUseItem::handleContent);
  c.method("RemovePanel", &PanelShowUseItem::RemovePanel)
      .method("SetClosePanel", &PanelShowUseItem::SetClosePanel)
      .method("DestroyPanel", &PanelShowUseItem::DestroyPanel);
}

namespace {

// How far above its slot a new panel appears before it drops in, and how fast panels slide.
constexpr float kDropHeight = 40.0f;
constexpr float kSlideSpeed = 420.0f;
// The close animation takes this long; the panel goes when it is over.
constexpr float kCloseSeconds = 0.3f;

bool sameColumn(int a, int b) { return a % 2 == b % 2; }

}  // namespace

glm::vec3 PanelShowUseItem::SlotPosition(int slot) { return {0.0f, float(slot / 2) * rowHeight, 0.0f}; }

void PanelShowUseItem::start() {
  transform().setLocalPosition(SlotPosition(numberSlot) + glm::vec3(0.0f, kDropHeight, 0.0f));
  ResetTime(timeUseItem);
  if (eng::GameObject* bar = gameObject().findChild("RunTime")) imgProgressBar = bar->getComponent<eng::Picture>();
}

void PanelShowUseItem::ResetTime(glm::vec2 timeUse) {
  timeUseItem = timeUse;
  const float seconds = gameObject().world().random().range(timeUse.x, timeUse.y);
  totalTime = Modules::SecondsToTimePerFrame(int(std::lround(seconds)));
  runTimeCool = 0;
  // A power-up picked up again while its panel was closing keeps its panel and goes on.
  if (closing_) {
    cancelInvoke("DestroyPanel");
    closing_ = false;
  }
}

void PanelShowUseItem::RemovePanel(bool handle) {
  handleContent = handle;
  runTimeCool = totalTime;
}

void PanelShowUseItem::SetClosePanel() {
  // Once: the close animation runs to its end and the panel goes once.
  if (closing_) return;
  closing_ = true;
  if (auto* animator = gameObject().getComponent<eng::Animator>()) animator->setTrigger("TriClose");
  invoke("DestroyPanel", kCloseSeconds);
}

void PanelShowUseItem::DestroyPanel() {
  if (handleContent) EndPowerUpOnHero();
  ForEachShown([&](PanelShowUseItem& other) {
    if (&other != this && sameColumn(other.numberSlot, numberSlot) && other.numberSlot > numberSlot)
      other.MoveDownOneRow();
  });
  gameObject().world().destroy(&gameObject());
}

PanelShowUseItem* PanelShowUseItem::Shown(TypeItems kind) {
  PanelShowUseItem* found = nullptr;
  ForEachShown([&](PanelShowUseItem& panel) {
    if (!found && panel.codeItemNow == kind) found = &panel;
  });
  return found;
}

bool PanelShowUseItem::CloseAll(TypeItems kind) {
  bool found = false;
  ForEachShown([&](PanelShowUseItem& panel) {
    if (panel.codeItemNow != kind) return;
    panel.RemovePanel(true);
    found = true;
  });
  return found;
}

void PanelShowUseItem::fixedUpdate() {
  if (Modules::statusGame == StatusGame::over) {
    // The runner ends the power-ups of a lost run itself.
    gameObject().world().destroy(&gameObject());
    return;
  }
  if (runTimeCool >= totalTime) {
    if (imgProgressBar) imgProgressBar->setFillAmount(0.0f);
    SetClosePanel();
    return;
  }
  if (CountsThisStep()) ++runTimeCool;
  if (imgProgressBar) imgProgressBar->setFillAmount(float(totalTime - runTimeCool) / float(totalTime));
}

// The flights hold every other timer; the jet pack and the hoverbike time those flights.
bool PanelShowUseItem::CountsThisStep() const {
  if (codeItemNow == TypeItems::jetpack || codeItemNow == TypeItems::hoverbike) return true;
  return Modules::statusGame == StatusGame::play && !Modules::useRocket && !Modules::useJumper && !Modules::useCable;
}

// The jet pack and the trampoline end by themselves when the hero comes down.
void PanelShowUseItem::EndPowerUpOnHero() const {
  HeroController* hero = Modules::mainCharacter ? Modules::mainCharacter->getComponent<HeroController>() : nullptr;
  if (!hero) return;
  switch (codeItemNow) {
    case TypeItems::sneaker: hero->RemovePowerItem(); break;
    case TypeItems::magnet: hero->RemoveMagnetItem(true); break;
    case TypeItems::xpoint: hero->RemoveXPointItem(); break;
    case TypeItems::hoverboard: hero->RemoveSkisItem(true); break;
    default: break;
  }
}

void PanelShowUseItem::MoveDownOneRow() { numberSlot -= 2; }

void PanelShowUseItem::update() { SlideTo(transform(), SlotPosition(numberSlot), kSlideSpeed); }
