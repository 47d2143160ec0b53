/*
 * Shows a notice band while the game is in the menu and the app plays as a guest. awake() settles
 * the guest question once, start() writes the text, and update() follows the game state.
 */
#include "core/behaviours/guest_profile_notice.h"

#include "core/behaviours/language_labels.h"
#include "core/hub/modules.h"
#include "engine/app/app.h"
#include "engine/scene/class_registry.h"

ENG_REGISTER(GuestProfileNotice) {
  c.field("band", &GuestProfileNotice::band)
      .field("textNotice", &GuestProfileNotice::textNotice)
      .field("guest", &GuestProfileNotice::guest);
}

void GuestProfileNotice::awake() {
  guest = eng::App::current().playsAsGuest();
  if (!guest) gameObject().setActive(false);
}

void GuestProfileNotice::start() {
  language_labels::SetText(textNotice.get(), AllLanguages::otherGuestProfile, language_labels::FontList::A);
}

void GuestProfileNotice::update() {
  const bool inMenu = Modules::statusGame == StatusGame::menu;
  // Compared first, so setActive() is called only when the state has to change.
  if (band && band->activeSelf() != inMenu) band->setActive(inMenu);
}
