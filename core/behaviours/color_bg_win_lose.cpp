/*
 * Writes either the win or the loss colours into the "_Color" of two materials when SetColor() is
 * called. An unset material is skipped, and until the first call this class leaves both materials
 * as they are.
 */
#include "core/behaviours/color_bg_win_lose.h"

#include "engine/scene/class_registry.h"

ENG_REGISTER(ColorBGWinLose) {
  c.field("matBackground", &ColorBGWinLose::matBackground)
      .field("matGlow", &ColorBGWinLose::matGlow)
      .field("winBackground", &ColorBGWinLose::winBackground)
      .field("loseBackground", &ColorBGWinLose::loseBackground)
      .field("winGlow", &ColorBGWinLose::winGlow)
      .field("loseGlow", &ColorBGWinLose::loseGlow)
      .method("SetColor", &ColorBGWinLose::SetColor);
}

void ColorBGWinLose::SetColor(bool winStatus) {
  if (matBackground) matBackground->setColor("_Color", winStatus ? winBackground : loseBackground);
  if (matGlow) matGlow->setColor("_Color", winStatus ? winGlow : loseGlow);
}
