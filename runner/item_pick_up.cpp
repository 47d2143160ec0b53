// What the hero does with an item whose trigger zone its body enters, and what each kind of item
// gives the run and the profile.
#include <algorithm>
#include <string>

#include "core/hub/modules.h"
#include "engine/audio/audio.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runner/camera_controller.h"
#include "runner/hero_controller.h"
#include "runner/high_items_controller.h"
#include "runner/item_coins.h"
#include "runner/item_information.h"
#include "runner/move_to_magnet.h"

namespace {

// The power-up icons, in the order the resources list them.
enum class Icon { hoverboard = 0, sneaker, magnet, jetpack, xpoint, hoverbike };

std::string icon(Icon which) {
  const auto index = std::size_t(which);
  return index < Modules::listIconItem.size() ? Modules::listIconItem[index] : std::string();
}

// A stock item never goes past its cap, and is saved at once: a player who quits in the middle
// of the run keeps what was picked up.
void addToStock(int& total, int cap, void (*save)()) {
  total = std::min(total + 1, cap);
  save();
}

void playItemEffect(const glm::vec3& where) {
  if (HighItemsController* pool = HighItemsController::Current())
    pool->PlayEffectEatItems(where);
  else
    Modules::PlayAudioClipFree(eng::findClip("EatItem"));
}

}  // namespace

void HeroController::PickUpItem(ItemInformation& item) {
  if (Modules::statusGame != StatusGame::play) return;
  eng::GameObject& object = item.gameObject();
  const glm::vec3 at = object.transform().position();
  switch (item.typeItem) {
    case TypeItems::trampoline:
    case TypeItems::roadBonus:
      SetPosition(at);
      break;
    case TypeItems::balloon:
      TakeBalloon(object);
      return;
    case TypeItems::boxBonus:
      // The chest belongs to the bonus road; anywhere else it is nothing.
      if (!Modules::useBonus) return;
      break;
    case TypeItems::challenge:
      valueChallenge = item.valueText;
      indexChallenge = item.indexText;
      break;
    case TypeItems::nextGate:
      if (item.pointFllow) {
        // The gate leaves its chunk and stays where it is while the camera looks at it.
        itemCamera = &object;
        object.setParent(nullptr, true);
        if (CameraController* camera = RunCamera()) {
          camera->SetObjectFollow(item.pointFllow.get());
          camera->timeFollow = 0.5f;
        }
        invoke("SetBackObjectFollow", 2.0f);
      }
      return;
    case TypeItems::startTunner:
      Modules::SetAllowHoverbike(false);
      return;
    case TypeItems::endTunner:
      Modules::SetAllowHoverbike(true);
      return;
    default:
      break;
  }
  if (item.typeItem == TypeItems::coin) {
    // A coin under way to a magnet is counted when it gets there; a hidden one is not there.
    if (object.getComponent<MoveToMagnet>()) return;
    if (object.childCount() == 0 || !object.child(0)->activeSelf()) return;
    item_coins::PlayEatCoin(at);
  } else {
    playItemEffect(at);
  }
  item.ResetItem();
  // The trampoline and the bonus road's pad stay where they are, under the hero.
  if (item.typeItem != TypeItems::trampoline && item.typeItem != TypeItems::roadBonus) object.setActive(false);
  RunFunctionItem(item.typeItem, at.x, false);
}

void HeroController::RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy) {
  eng::GameObject* hero = &gameObject();
  const auto attach = [&](const modules_types::ObjectRef& model, const char* name) {
    Modules::SetModelUseItem(hero, codeBody, model.get(), name, true);
  };
  // Every flight snaps to the lane of its item and leaves the chaser far behind.
  const auto takeOff = [&] {
    SetLaneFollowItem(pointXItems);
    Modules::distanceEnemy = 2;
  };
  switch (codeItem) {
    case TypeItems::coin: item_coins::CountCoin(); break;
    case TypeItems::key:
      Modules::totalKey += 1;
      Modules::SaveKey();
      break;
    case TypeItems::sneaker:
      if (!Modules::usePower) {
        attach(Modules::itemShoeLeft, "ShoeLeft");
        attach(Modules::itemShoeRight, "ShoeRight");
      }
      Modules::usePower = true;
      Modules::SetPanelShowItem(TypeItems::sneaker, icon(Icon::sneaker));
      break;
    case TypeItems::magnet:
      if (!Modules::useMagnet) attach(Modules::itemMagnet, "Magnet");
      Modules::useMagnet = true;
      Modules::SetPanelShowItem(TypeItems::magnet, icon(Icon::magnet));
      SetAniAddMagnet();
      break;
    case TypeItems::jetpack:
      if (!Modules::useRocket) attach(Modules::itemRocket, "Rocket");
      takeOff();
      Modules::useRocket = true;
      Modules::SetPanelShowItem(TypeItems::jetpack, icon(Icon::jetpack));
      SetAniAddRocket();
      CreateEffectItemFly(1.0f);
      JumpHero();
      break;
    case TypeItems::trampoline:
      takeOff();
      Modules::useJumper = true;
      // The jet pack or hoverbike it ends takes its boost with it, so the trampoline's own comes after.
      SetAniAddJumper();
      CreateEffectItemFly(0.75f);
      JumpHero();
      break;
    case TypeItems::xpoint:
      if (!Modules::useXPoint) {
        Modules::numberXpoint = Modules::xPointPlayer;
        Modules::xPointPlayer += Modules::numberXpoint;
        Modules::ShowPanelEffectAddPoint(Modules::numberXpoint, glm::vec3(0.0f), Modules::containEffectAddPoint.get(),
                                         0.3f);
        invoke("UpdateXPoint", 0.3f);
      }
      Modules::useXPoint = true;
      Modules::SetPanelShowItem(TypeItems::xpoint, icon(Icon::xpoint));
      break;
    case TypeItems::hoverboard: addToStock(Modules::totalSkis, Modules::maxHoverboard, &Modules::SaveSkis); break;
    case TypeItems::scoreBooster:
      if (useBuy) {
        Modules::xPointPlayer += 1;
        Modules::ShowPanelEffectAddPoint(1, glm::vec3(0.0f), Modules::containEffectAddPoint.get(), 0.3f);
        invoke("UpdateXPoint", 0.3f);
      } else {
        addToStock(Modules::totalScoreBooster, Modules::maxScorebooster, &Modules::SaveScoreBooster);
      }
      break;
    case TypeItems::headStart: addToStock(Modules::totalHeadStart, Modules::maxHeadstart, &Modules::SaveHeadStart); break;
    case TypeItems::mysteryBox: Modules::totalMysteryBox += 1; break;
    case TypeItems::hoverbike:
      if (!Modules::useCable) attach(Modules::itemCable, "Cable");
      takeOff();
      Modules::useCable = true;
      Modules::SetPanelShowItem(TypeItems::hoverbike, icon(Icon::hoverbike));
      SetAniAddCable();
      CreateEffectItemFly(1.0f);
      JumpHero();
      break;
    case TypeItems::balloon:
      SetLaneFollowItem(pointXItems);
      RemoveEffectItemFly();
      ResetStatus();
      Modules::distanceEnemy = 2;
      Modules::statusGame = StatusGame::flyScene;
      SetAniAddBalloon();
      if (CameraController* camera = RunCamera()) camera->UpdateDeltaPoint({0.0f, 3.0f, 0.0f});
      if (HighItemsController* raised = HighItemsController::Current()) raised->ResetAllItems();
      break;
    case TypeItems::roadBonus:
      SetLaneFollowItem(pointXItems);
      Modules::distanceEnemy = 2;
      Modules::useBonus = true;
      Modules::SetAllowHoverbike(false);
      Modules::statusGame = StatusGame::bonusEffect;
      Modules::runAffterDownBonus = false;
      SetAniAddBonus();
      JumpHero();
      break;
    case TypeItems::boxBonus:
      if (Modules::useBonus) OpenBonusChest();
      break;
    case TypeItems::missions: Modules::runItemMissions += 1; break;
    case TypeItems::challenge:
      // Only the next missing letter counts.
      if (indexChallenge == int(Modules::listTextColect.size())) Modules::listTextColect.push_back(valueChallenge);
      break;
    default: break;
  }
}
