#pragma once
// The companion of every dialog: its opening animation plays the dialog sound, and the end of its
// closing animation hides the dialog's root.
#include "engine/scene/behaviour.h"

class DeactiveMessageBox : public eng::Behaviour {
 public:
  void DeactiveBox();
  void PlayAudioShow();
};
