#pragma once
// A band on screen that says this copy of the game plays on a guest profile, because another copy
// has the player's profile open. Shown in the menu only, where it covers nothing of the run's
// display; hidden altogether in the copy that has the player's profile.
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"

class GuestProfileNotice : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> band;
  eng::Ref<eng::Label> textNotice;
  // Whether this copy plays as a guest; read from the app when the notice wakes.
  bool guest = false;

  void awake() override;
  // The text in the language of the loaded profile.
  void start() override;
  void update() override;
};
