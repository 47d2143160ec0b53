// The head-start and score-booster buttons of a live run's start, one above the other in their
// container while the player owns boosts of both kinds.
#include "core/hud/button_item_buy.h"
#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"
#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/picture.h"

namespace {

// A second button stands one button height above the first.
constexpr float kButtonStep = 120.0f;

}  // namespace

void PageMainGame::CreateButtonItemBuys() {
  const bool headStart = Modules::totalHeadStart >= 1;
  if (headStart) CallButtonItemBuy(0.0f, 0.0f, Modules::iconHeadStart, Modules::totalHeadStart, "headStart");
  if (Modules::totalScoreBooster >= 1)
    CallButtonItemBuy(0.0f, headStart ? kButtonStep : 0.0f, Modules::iconScoreBooster, Modules::totalScoreBooster,
                      "scoreBooster");
  Modules::SetAllowHoverbike(false);
}

void PageMainGame::CallButtonItemBuy(float pointX, float pointY, const std::string& iconButton, int totalTime,
                                     const std::string& codeItem) {
  eng::GameObject* container = containButtonBuy.get();
  if (!container || !panelShowBuyItems) return;
  eng::GameObject* object = container->world().instantiate(panelShowBuyItems, {pointX, pointY, 0.0f},
                                                           glm::quat(1, 0, 0, 0), container);
  auto* button = object->getComponent<ButtonItemBuy>();
  if (!button) {
    eng::log::error("boost button template {} has no ButtonItemBuy", panelShowBuyItems.name);
    container->world().destroy(object);
    return;
  }
  button->codeItem = codeItem;
  if (eng::GameObject* icon = object->findChild("Icon"))
    if (auto* picture = icon->getComponent<eng::Picture>()) picture->setSprite(iconButton);
  button->ShowNumber(totalTime);
  // Only a head start can be locked; a new one shows the lock as it stands now.
  button->ShowLock(codeItem == "headStart" && !Modules::allowUseHoverbike);
  if (auto* animator = object->getComponent<eng::Animator>()) animator->setTrigger("TriOpen");
}

void PageMainGame::ReCreateButtonItemBuys() {
  if (containButtonBuy) containButtonBuy->world().destroyChildren(containButtonBuy.get());
  CreateButtonItemBuys();
}
