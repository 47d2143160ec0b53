/*
 * Switches a button between its usable and unusable look. Enable() and Disable() differ only in
 * the flag and the two colours they hand to show(), which sets the Button's interactability and
 * then tints whichever of the background, text and icon are assigned.
 */
#include "core/behaviours/button_status.h"

#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"

ENG_REGISTER(ButtonStatus) {
  c.field("myBackground", &ButtonStatus::myBackground)
      .field("myText", &ButtonStatus::myText)
      .field("myIcon", &ButtonStatus::myIcon)
      .field("enableColorBackground", &ButtonStatus::enableColorBackground)
      .field("disableColorBackground", &ButtonStatus::disableColorBackground)
      .field("enableColorText", &ButtonStatus::enableColorText)
      .field("disableColorText", &ButtonStatus::disableColorText)
      .method("Enable", &ButtonStatus::Enable)
      .method("Disable", &ButtonStatus::Disable);
}

void ButtonStatus::Enable() { show(true, enableColorBackground, enableColorText); }

void ButtonStatus::Disable() { show(false, disableColorBackground, disableColorText); }

void ButtonStatus::show(bool usable, glm::vec4 background, glm::vec4 text) {
  // An object without a Button still gets its colours; only the interactable switch is skipped.
  if (auto* button = gameObject().getComponent<eng::Button>()) button->setInteractable(usable);
  if (myBackground) myBackground->setColor(background);
  if (myText) myText->setColor(text);
  if (myIcon) myIcon->setColor(text);
}
