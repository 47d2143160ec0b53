/*
 * Rewrites a label with zero to three trailing dots, chosen from the time since Restart.
 */
#include "core/pages/loading_text.h"

#include <string>

#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

ENG_REGISTER(LoadingText) {
  c.field("myText", &LoadingText::myText).field("timeStep", &LoadingText::timeStep).atLeast(0.05f);
  c.method("Restart", &LoadingText::Restart);
}

void LoadingText::Restart() {
  elapsed_ = 0.0f;
  // No real count is -1, so the next update always writes the label.
  dots_ = -1;
}

void LoadingText::update() {
  if (!myText) return;
  // Real time: the page may show while the game clock is stopped.
  elapsed_ += gameObject().world().clock().unscaledDeltaTime();
  // With the default 0.35, 1.1 s gives 3 dots and 1.5 s gives 4 % 4, none.
  const int dots = int(elapsed_ / timeStep) % 4;
  if (dots == dots_) return;
  dots_ = dots;
  std::string words(myText->text());
  while (!words.empty() && words.back() == '.') words.pop_back();
  myText->setText(words + std::string(std::size_t(dots), '.'));
}
