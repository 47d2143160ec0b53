#pragma once
// The save-me offer after a crash: continue the run for 2^n keys (1, 2, 4... within one run)
// before a ring around the key empties. Running out, a tap outside the dialog or the back key
// give the run up; too few keys hand over to the buy-keys dialog.
#include "core/dialogs/dialog_back_key.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

class MessageSaveMe : public eng::Behaviour {
 public:
  eng::Ref<eng::Picture> iconCooldown;  // its fill is the time left
  eng::Ref<eng::Label> textKey;         // the price
  eng::Ref<eng::Label> totalTextKey;    // the keys owned
  int timeCooldown = 3;                 // seconds
  // True while the offer stands: from StartShowMessage until it is taken, given up or runs out.
  bool mesShow = false;
  int totalTime = 0;  // fixed steps
  int tunTime = 0;    // fixed steps gone
  eng::Ref<eng::GameObject> butShareVideo;
  eng::Ref<eng::Label> textSaveMe;
  eng::Ref<eng::Label> textButUpVideo;

  void StartShowMessage();
  void ButtonSaveMeClick();
  void PanelOutsideClick();

  void onEnable() override;
  void update() override;
  void fixedUpdate() override;

 private:
  void GiveUp();

  DialogBackKey backKey_;
};
