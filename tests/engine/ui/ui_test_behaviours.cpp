/*
 * Registers the two recording behaviours and their methods under the names that widgets in the
 * fixture scenes bind to, so a tap or touch ends up in their logs.
 */
#include "engine/scene/class_registry.h"
#include "tests/engine/ui/ui_test_support.h"

ENG_REGISTER(ClickLog) {
  c.method("ClickPlayGame", &ClickLog::ClickPlayGame)
      .method("ButtonShopClick", &ClickLog::ButtonShopClick)
      .method("ButtonClick", &ClickLog::ButtonClick)
      .method("SliderSensitivity", &ClickLog::SliderSensitivity)
      .method("SetFlag", &ClickLog::SetFlag);
}

ENG_REGISTER(TouchLog) {
  c.method("InputButtonDown", &TouchLog::InputButtonDown)
      .method("InputButtonStay", &TouchLog::InputButtonStay)
      .method("InputButtonUp", &TouchLog::InputButtonUp);
}
