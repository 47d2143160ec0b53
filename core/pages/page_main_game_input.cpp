// Swipes, double taps and the keyboard's stand-ins for them. The thresholds are in pixels of the
// 480 x 800 reference screen, scaled to the real one.
#include <cmath>

#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "runner/hero_controller.h"

namespace {

glm::vec2 screenScale() {
  return {float(eng::Device::screenWidth()) / Modules::KTCScenes.x,
          float(eng::Device::screenHeight()) / Modules::KTCScenes.y};
}

}  // namespace

void PageMainGame::InputButtonDown() {
  const glm::vec2 p = eng::input().pointerPosition();
  // Double taps are judged on the width alone: 10 reference pixels across.
  if (glm::distance(oldTap, p) > screenScale().x * 10.0f) {
    oldTap = p;
    invoke("ResetDoubleTap", 0.25f);
  } else {
    // A second tap close to the first calls a hoverboard; a third tap starts over.
    if (HeroController* hero = Hero()) hero->UseSkis();
    oldTap = {-1000.0f, -1000.0f};
  }
  startPos = p;
  firstSwipe = true;
}

void PageMainGame::InputButtonStay() {
  if (!firstSwipe) return;
  const glm::vec2 p = eng::input().pointerPosition();
  const float dx = std::abs(p.x - startPos.x);
  const float dy = std::abs(p.y - startPos.y);
  const glm::vec2 scale = screenScale();
  if (dx > dy) {
    if (dx > minSwipeDistX * scale.x) swipe(true, p.x > startPos.x);
  } else if (dy > minSwipeDistY * scale.y) {
    swipe(false, p.y > startPos.y);
  }
}

void PageMainGame::InputButtonUp() {
  firstSwipe = false;
  oldSwipe.clear();
}

void PageMainGame::ResetDoubleTap() { oldTap = {-1000.0f, -1000.0f}; }

// One move per touch: the first move of a touch tells the hero it may queue the next one.
void PageMainGame::swipe(bool horizontal, bool positive) {
  const bool first = oldSwipe.empty();
  oldSwipe = horizontal ? (positive ? "right" : "left") : (positive ? "up" : "down");
  firstSwipe = false;
  HeroController* hero = Hero();
  if (!hero) return;
  if (horizontal)
    positive ? hero->MoveRight(first) : hero->MoveLeft(first);
  else
    positive ? hero->MoveUp(first) : hero->MoveDown(first);
}

// The arrow keys move as a swipe would and the space bar calls a hoverboard as a double tap would,
// without touching what the pointer remembers; with a dialog open they do nothing, as a touch on
// the dialog would not reach the run.
void PageMainGame::readKeys() {
  HeroController* hero = Hero();
  if (!hero || !CheckNoMessageShow()) return;
  const eng::Input& in = eng::input();
  if (in.keyWentDown(eng::Key::left)) hero->MoveLeft(true);
  if (in.keyWentDown(eng::Key::right)) hero->MoveRight(true);
  if (in.keyWentDown(eng::Key::up)) hero->MoveUp(true);
  if (in.keyWentDown(eng::Key::down)) hero->MoveDown(true);
  if (in.keyWentDown(eng::Key::space)) hero->UseSkis();
}
