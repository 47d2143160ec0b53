#include "runner/item_coins.h"

#include <string>

#include "core/hub/modules.h"
#include "engine/audio/audio.h"
#include "runner/high_items_controller.h"

namespace item_coins {

void PlayEatCoin(const glm::vec3& where) {
  if (HighItemsController* pool = HighItemsController::Current()) {
    pool->PlayEffectEatCoins(where);
    return;
  }
  // Without the effect pool (a bare test world) the chime still rises.
  Modules::PlayAudioClipFree(eng::findClip("EatCoin"), true);
}

void CountCoin() {
  Modules::coinPlayer += 1;
  if (Modules::textCoinPlay) Modules::textCoinPlay->setText(std::to_string(Modules::coinPlayer));
}

}  // namespace item_coins
