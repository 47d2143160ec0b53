#include "runner/item_coins.h"

#include <string>

#include "core/modules.h"
#include "engine/audio/audio.h"

namespace item_coins {

void PlayEatCoin() {
  Modules::PlayAudioClipFree(eng::findClip("EatCoin"), true);
}

void CountCoin() {
  Modules::coinPlayer += 1;
  if (Modules::textCoinPlay) Modules::textCoinPlay->setText(std::to_string(Modules::coinPlayer));
}

}  // namespace item_coins
