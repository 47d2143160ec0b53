/*
 * Runs a screen from opening to answer: Open() stores the handler and restarts the clock, update()
 * counts real seconds, and finish() hides the screen and answers once. The object's own active
 * flag is the only record of being open.
 */
#include "bridges/house_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/hub/modules.h"
#include "engine/scene/class_registry.h"
#include "engine/time/clock.h"

ENG_REGISTER(HousePanel) {
  c.field("closeButton", &HousePanel::closeButton)
      .field("countdown", &HousePanel::countdown)
      .field("progress", &HousePanel::progress)
      .field("closableAfter", &HousePanel::closableAfter)
      .atLeast(0.0f)
      .field("watchSeconds", &HousePanel::watchSeconds)
      .atLeast(0.0f)
      .method("ButtonClose", &HousePanel::ButtonClose)
      .method("ButtonConfirm", &HousePanel::ButtonConfirm);
}

void HousePanel::Open(Closed onClosed) {
  onClosed_ = std::move(onClosed);
  elapsed_ = 0.0f;
  gameObject().setActive(true);
  // Relies on elapsed_ being reset above; otherwise time from the last showing would make the
  // screen closable at once.
  if (closeButton) closeButton->setActive(Closable());
  showCountdown();
}

bool HousePanel::IsOpen() const { return gameObject().activeSelf(); }

void HousePanel::ButtonClose() {
  if (!IsOpen() || !Closable()) return;
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  finish(false);
}

void HousePanel::ButtonConfirm() {
  if (!IsOpen()) return;
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  finish(true);
}

void HousePanel::Dismiss() {
  onClosed_ = nullptr;
  gameObject().setActive(false);
}

void HousePanel::update() {
  elapsed_ += eng::Time::unscaledDeltaTime();
  if (closeButton && Closable() && !closeButton->activeSelf()) closeButton->setActive(true);
  showCountdown();
  // Without the test for 0, a screen with no length would answer as completed on its first frame.
  if (watchSeconds > 0.0f && elapsed_ >= watchSeconds) finish(true);
}

void HousePanel::finish(bool completed) {
  gameObject().setActive(false);
  // The handler may open the screen again; it gets a clean one.
  Closed closed = std::move(onClosed_);
  // Emptied before the call: clearing it afterwards would wipe the handler of a screen reopened by
  // this one.
  onClosed_ = nullptr;
  if (closed) closed(completed);
}

void HousePanel::showCountdown() {
  if (watchSeconds <= 0.0f) return;
  if (progress) progress->setFillAmount(std::min(elapsed_ / watchSeconds, 1.0f));
  if (!countdown) return;
  // Rounds up, so 0.8 s left reads 1 and 0 appears only at the end.
  const int left = int(std::ceil(std::max(watchSeconds - elapsed_, 0.0f)));
  countdown->setText(std::to_string(left));
}
