// What the hero does with an item whose trigger zone its body enters: a coin the hero eats unless
// a magnet already has it, a key straight into the saved stock.
#include "core/modules.h"
#include "engine/audio/audio.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runner/hero_controller.h"
#include "runner/item_coins.h"
#include "runner/item_information.h"
#include "runner/move_to_magnet.h"

void HeroController::PickUpItem(ItemInformation& item) {
  eng::GameObject& object = item.gameObject();
  if (item.typeItem == TypeItems::coin) {
    // A coin under way to a magnet is counted when it gets there; a hidden one is not there.
    if (object.getComponent<MoveToMagnet>()) return;
    if (object.childCount() == 0 || !object.child(0)->activeSelf()) return;
    item_coins::PlayEatCoin();
  } else {
    Modules::PlayAudioClipFree(eng::findClip("EatItem"));
  }
  item.ResetItem();
  object.setActive(false);
  RunFunctionItem(item.typeItem, object.transform().position().x, false);
}

void HeroController::RunFunctionItem(TypeItems codeItem, float, bool) {
  switch (codeItem) {
    case TypeItems::coin: item_coins::CountCoin(); break;
    case TypeItems::key:
      Modules::totalKey += 1;
      // Saved at once: a player who quits in the middle of the run keeps the key.
      Modules::SaveKey();
      break;
    default: break;
  }
}
