// The swipe thresholds of the main page after the player's sensitivity setting.
#include <cmath>

#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"

void Modules::UpdateValueSensitivity() {
  PageMainGame* page = PageMainGame::Current();
  if (!page) return;
  // A higher sensitivity needs a shorter swipe: 60 takes 2 reference pixels off, 0 adds 10.
  const float offset = std::round(float(50 - valueSensitivity) / 10.0f * 2.0f);
  page->minSwipeDistX = page->originSwipeDistX + offset;
  page->minSwipeDistY = page->originSwipeDistY + offset;
}
